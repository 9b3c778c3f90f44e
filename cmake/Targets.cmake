# Helpers for declaring targets.

set(ORVEL_PLUGINS_DIR ${PROJECT_BINARY_DIR}/plugins)

# Sets `result` to the C++ sources in the given folders, at any depth.
function(collect_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Code for a bundle: hidden, so that each bundle has its own globals, and without the unique symbols that would keep
# it from ever being unloaded.
function(add_bundle_code name type)
    collect_sources(sources ${ARGN})
    add_library(${name} ${type} ${sources})
    target_compile_options(${name} PRIVATE -fvisibility=hidden -fvisibility-inlines-hidden -fno-gnu-unique)
endfunction()

# The executable of plugins/<name>.plugin, made of the objects of `code`.
function(add_bundle name code)
    add_library(${name} MODULE)
    target_link_libraries(${name} PRIVATE ${code})
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ""
                          LIBRARY_OUTPUT_DIRECTORY ${ORVEL_PLUGINS_DIR}/${name}.plugin/Contents/Linux)
endfunction()
