/*
 * Resolves the entry point list by expanding it into one lookup and null check per row; a missing
 * symbol does not stop the rest, so one call reports all of them.
 */
#include "engine/render/gl/gl_functions.h"

#include "engine/core/log.h"

namespace engine::gl {

bool GLFunctions::Load(void* (*lookup)(const char* symbol)) {
    bool complete = true;
#define KESTRUNE_GL_LOAD(type, member, symbol)                       \
    member = reinterpret_cast<type>(lookup(#symbol));                \
    if (!member) {                                                   \
        Log::Error("OpenGL ES entry point {} is missing", #symbol);  \
        complete = false;                                            \
    }
    KESTRUNE_GL_FUNCTIONS(KESTRUNE_GL_LOAD)
#undef KESTRUNE_GL_LOAD
    return complete;
}

}  // namespace engine::gl
