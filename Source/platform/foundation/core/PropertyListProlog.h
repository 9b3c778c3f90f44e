// Private to the layer: how a property list file begins, as the writer writes it and as the reader reads it quickest.
#pragma once

#include <string_view>

constexpr std::string_view kPropertyListDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
constexpr std::string_view kPropertyListDocumentType =
    R"(<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">)";
