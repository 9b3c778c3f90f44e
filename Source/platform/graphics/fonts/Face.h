// Private to the layer: the HarfBuzz objects behind a font.
#pragma once

#include <hb.h>

#include <QPainterPath>

#include <memory>

#include "platform/graphics/fonts/CGFont.h"

// Owns what a C library made.
template <class Object, void (*destroy)(Object*)>
using Owned = std::unique_ptr<Object, std::integral_constant<decltype(destroy), destroy>>;

struct Face final : CFTypeOf<CFTypeID::Font> {
    Face(hb_blob_t* file, unsigned index, std::string name)
        : face(hb_face_create(file, index)), font(hb_font_create(face.get())), postScriptName(std::move(name))
    {}

    static const Face& Of(CGFontRef font) { return *static_cast<const Face*>(font); }

    double unitsPerEm() const { return hb_face_get_upem(face.get()); }
    // In font units, with y upwards.
    QPainterPath outline(CGGlyph glyph) const;

    const Owned<hb_face_t, hb_face_destroy> face;
    const Owned<hb_font_t, hb_font_destroy> font;
    const std::string postScriptName;
};

// The whole file.
std::string FaceData(hb_face_t* face);
