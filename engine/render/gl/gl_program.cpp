/*
 * Builds a program from two shader sources and feeds its uniforms. The constructor compiles both
 * stages and links them, leaving the id at 0 when either step fails, which is what valid()
 * reports. Set finds the uniform through Location, which remembers the driver's answer, and then
 * writes to the program currently in use, so Use has to come before Set.
 */
#include "engine/render/gl/gl_program.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/gl/gl_shader_sources.h"

namespace engine::gl {

GLProgram::GLProgram(const GLFunctions& gl, std::string_view name, std::string_view defines,
                     std::string_view vertexBody, std::string_view fragmentBody)
    : m_Gl(gl), m_Name(name) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, ShaderSources::WithDefines(defines, vertexBody));
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, ShaderSources::WithDefines(defines, fragmentBody));
    if (vertex && fragment) {
        m_Id = gl.CreateProgram();
        gl.AttachShader(m_Id, vertex);
        gl.AttachShader(m_Id, fragment);
        gl.LinkProgram(m_Id);
        GLint linked = 0;
        gl.GetProgramiv(m_Id, GL_LINK_STATUS, &linked);
        if (!linked) {
            char message[1024] = {};
            gl.GetProgramInfoLog(m_Id, sizeof message, nullptr, message);
            Log::Error("Shader program {} does not link: {}", m_Name, message);
            gl.DeleteProgram(m_Id);
            m_Id = 0;
        }
    }
    // A linked program no longer needs its shader objects. While attached they are only marked for
    // deletion and go with the program; when one stage failed, this frees the other at once.
    if (vertex) gl.DeleteShader(vertex);
    if (fragment) gl.DeleteShader(fragment);
}

GLProgram::~GLProgram() {
    if (m_Id) m_Gl.DeleteProgram(m_Id);
}

GLuint GLProgram::Compile(GLenum stage, std::string_view source) {
    const GLuint shader = m_Gl.CreateShader(stage);
    const GLchar* text = source.data();
    // A string_view need not end in a null character, so the length is passed explicitly.
    const GLint length = static_cast<GLint>(source.size());
    m_Gl.ShaderSource(shader, 1, &text, &length);
    m_Gl.CompileShader(shader);
    GLint compiled = 0;
    m_Gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    char message[1024] = {};
    m_Gl.GetShaderInfoLog(shader, sizeof message, nullptr, message);
    Log::Error("Shader {} does not compile: {}", m_Name, message);
    m_Gl.DeleteShader(shader);
    return 0;
}

void GLProgram::Use() const { m_Gl.UseProgram(m_Id); }

GLint GLProgram::Location(std::string_view uniform) {
    auto it = m_Locations.find(uniform);
    if (it != m_Locations.end()) return it->second;
    // A name the linked program does not use gives -1. That is remembered too, and GL ignores
    // writes to location -1, so setting such a uniform does nothing. The string is built because
    // GL wants a terminated name.
    const GLint location = m_Gl.GetUniformLocation(m_Id, std::string(uniform).c_str());
    m_Locations.emplace(std::string(uniform), location);
    return location;
}

void GLProgram::Set(std::string_view uniform, int value) { m_Gl.Uniform1i(Location(uniform), value); }
void GLProgram::Set(std::string_view uniform, float value) { m_Gl.Uniform1f(Location(uniform), value); }
void GLProgram::Set(std::string_view uniform, Vector2 value) { m_Gl.Uniform2f(Location(uniform), value.x, value.y); }
void GLProgram::Set(std::string_view uniform, Vector3 value) {
    m_Gl.Uniform3f(Location(uniform), value.x, value.y, value.z);
}
void GLProgram::Set(std::string_view uniform, Vector4 value) {
    m_Gl.Uniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}
void GLProgram::Set(std::string_view uniform, Color value) {
    m_Gl.Uniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}
void GLProgram::Set(std::string_view uniform, const Matrix4& value) {
    // glm stores matrices column by column, as GL reads them, so no transpose is asked for.
    m_Gl.UniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void GLProgram::Set(std::string_view uniform, const glm::mat3& value) {
    m_Gl.UniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine::gl
