#pragma once
// One linked GLSL ES 3.00 program and the locations of its uniforms, looked up once by name.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/gl/gl_functions.h"

namespace engine::gl {

class GLProgram {
public:
    // Compiles and links the two bodies (sources without their "#version" line) behind the "#define" lines of
    // `defines` (names separated by spaces); a failure is logged with the driver's message and leaves the program
    // unusable.
    GLProgram(const GLFunctions& gl, std::string_view name, std::string_view defines, std::string_view vertexBody,
              std::string_view fragmentBody);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    bool valid() const { return m_Id != 0; }
    void Use() const;

    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vector2 value);
    void Set(std::string_view uniform, Vector3 value);
    void Set(std::string_view uniform, Vector4 value);
    void Set(std::string_view uniform, Color value);
    void Set(std::string_view uniform, const Matrix4& value);
    void Set(std::string_view uniform, const glm::mat3& value);

private:
    GLuint Compile(GLenum stage, std::string_view source);
    GLint Location(std::string_view uniform);

    const GLFunctions& m_Gl;
    std::string m_Name;
    GLuint m_Id = 0;
    // Looked up by string_view without building a string each time a uniform is set.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> m_Locations;
};

}  // namespace engine::gl
