// The yardstick of the memory figures: a program with nothing of the game in it, that opens a GLES 3 window of the
// given size without a display, blends one picture over it for some frames, and prints the kilobytes it then holds
// resident. What the game holds above this is what the game itself costs, beside the graphics library's own.
//
//     kelmora-bare-window 540 1170
#include <GLES3/gl3.h>
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

constexpr int FRAMES = 60;
constexpr int PICTURE_SIDE = 256;

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

long ResidentKilobytes() {
    long mapped = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: kelmora-bare-window WIDTH HEIGHT\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (width <= 0 || height <= 0 || SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("yardstick", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        return 1;
    }

    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, "#version 300 es\n"
                                                      "out vec2 uv;\n"
                                                      "void main() {\n"
                                                      "    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;\n"
                                                      "    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);\n"
                                                      "}\n"));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, "#version 300 es\n"
                                                        "precision mediump float;\n"
                                                        "uniform sampler2D picture;\n"
                                                        "in vec2 uv;\n"
                                                        "out vec4 colour;\n"
                                                        "void main() { colour = texture(picture, uv); }\n"));
    glLinkProgram(program);
    glUseProgram(program);

    const std::vector<unsigned> pixels(PICTURE_SIDE * PICTURE_SIDE, 0x80326496);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, PICTURE_SIDE, PICTURE_SIDE, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (int frame = 0; frame < FRAMES; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(window);
        glFinish();
    }
    std::printf("%ld\n", ResidentKilobytes());
    return 0;
}
