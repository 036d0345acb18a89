/*
 * Keeps one list of entry points, each row naming a pointer type, a member and a GL symbol, and
 * expands it with a different macro for each piece of code needed per row. Here the expansion
 * declares the members of GLFunctions; in Load it becomes the lookups that fill them, so a new
 * entry point takes one new row and nothing else. Load must run before anything calls through the
 * table. GLProgram and GLRenderer keep a reference to it, not a copy, so it has to outlive them.
 * Defining GL_GLES_PROTOTYPES as 0 before the include leaves the header's types and constants
 * without its function declarations.
 */
#pragma once
// The GLES 3.0 entry points the renderer calls, looked up through SDL from the driver the window's context runs
// on. Nothing links a GL library: a headless run never loads one, and the same table serves EGL on Linux and
// Android alike.

#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

namespace engine::gl {

// X(type of the pointer, member name, GL symbol)
#define KESTRUNE_GL_FUNCTIONS(X)                                                    \
    X(PFNGLGETSTRINGPROC, GetString, glGetString)                                   \
    X(PFNGLGETERRORPROC, GetError, glGetError)                                      \
    X(PFNGLCLEARPROC, Clear, glClear)                                               \
    X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                                \
    X(PFNGLCLEARDEPTHFPROC, ClearDepthf, glClearDepthf)                             \
    X(PFNGLENABLEPROC, Enable, glEnable)                                            \
    X(PFNGLDISABLEPROC, Disable, glDisable)                                         \
    X(PFNGLVIEWPORTPROC, Viewport, glViewport)                                      \
    X(PFNGLSCISSORPROC, Scissor, glScissor)                                         \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate, glBlendFuncSeparate)           \
    X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                                   \
    X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                                   \
    X(PFNGLCULLFACEPROC, CullFace, glCullFace)                                      \
    X(PFNGLFRONTFACEPROC, FrontFace, glFrontFace)                                   \
    X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                          \
    X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                          \
    X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                       \
    X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                             \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)              \
    X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                          \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                       \
    X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                          \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation, glBindAttribLocation)        \
    X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                             \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                          \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)           \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                       \
    X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                                \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation)        \
    X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                                   \
    X(PFNGLUNIFORM1FPROC, Uniform1f, glUniform1f)                                   \
    X(PFNGLUNIFORM2FPROC, Uniform2f, glUniform2f)                                   \
    X(PFNGLUNIFORM3FPROC, Uniform3f, glUniform3f)                                   \
    X(PFNGLUNIFORM4FPROC, Uniform4f, glUniform4f)                                   \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv, glUniformMatrix3fv)              \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv)              \
    X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                                \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                       \
    X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                                \
    X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                                \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, glGenVertexArrays)                 \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, glDeleteVertexArrays)        \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, glBindVertexArray)                 \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray) \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer)     \
    X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                          \
    X(PFNGLDRAWARRAYSPROC, DrawArrays, glDrawArrays)                                \
    X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                             \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)                    \
    X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                             \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                       \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                                \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D, glTexSubImage2D)                       \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)                       \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap, glGenerateMipmap)                    \
    X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                             \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers, glGenFramebuffers)                 \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers, glDeleteFramebuffers)        \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer, glBindFramebuffer)                 \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D, glFramebufferTexture2D)  \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus, glCheckFramebufferStatus) \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers, glGenRenderbuffers)              \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers, glDeleteRenderbuffers)     \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer, glBindRenderbuffer)              \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage, glRenderbufferStorage)     \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer, glFramebufferRenderbuffer) \
    X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample, glRenderbufferStorageMultisample) \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer, glBlitFramebuffer)                 \
    X(PFNGLGETINTEGERVPROC, GetIntegerv, glGetIntegerv)                             \
    X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)

// A plain table of function pointers: gl.Clear(mask) calls the driver's glClear through the
// member, and a const reference is enough to make the call. Members start null, and one whose
// symbol the lookup did not find is null after Load as well. Calling through a null member is
// undefined behaviour, so a false result from Load means the table must not be used for drawing.
// The table holds no context of its own: as with GL itself, a call acts on the context that is
// current on the calling thread. Nor does it check for GL errors; callers ask for those
// themselves.
struct GLFunctions {
// Turns one row into one member: the row for glClear becomes PFNGLCLEARPROC Clear = nullptr. The
// symbol goes unused here, yet the parameter has to stay because each row passes three arguments.
// The definition is removed straight after its use, so it does not reach the files that include
// this header.
#define KESTRUNE_GL_MEMBER(type, member, symbol) type member = nullptr;
    // No semicolon follows, since each expanded row brings its own. The members come out in the
    // order of the list, and a row whose member name repeats an earlier one does not compile.
    // KESTRUNE_GL_FUNCTIONS itself stays defined after the struct, because Load expands it again
    // with a macro of its own.
    KESTRUNE_GL_FUNCTIONS(KESTRUNE_GL_MEMBER)
#undef KESTRUNE_GL_MEMBER

    // Fills every entry through `lookup` (the GL symbol's name to its address); false, with the missing
    // symbol logged, when the driver lacks one.
    bool Load(void* (*lookup)(const char* symbol));
};

}  // namespace engine::gl
