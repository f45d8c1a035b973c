// The floor the windowed game is measured against: the least a program
// with the game's window can do. It opens the same 540 x 960 SDL window
// with an OpenGL 3.3 core context (depth and stencil as the game asks for),
// then each frame clears, draws one textured quad over the window and swaps,
// paced to 60 frames a second as the game is. Whatever the game costs above
// this (frame time, processor time, memory, start) is its own.
//
//   floor_window [--frames N] [--frame-times FILE]
//
// Prints when its first frame was on screen on the monotonic clock, as the
// game does, so that a starting tool can time its start.
#include <SDL.h>
#include <epoxy/gl.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/window/frame_record.h"

namespace {

constexpr int kWidth = 540, kHeight = 960, kTexture = 256;

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
out vec2 vUv;
void main() {
  vUv = aCorner * 0.5 + 0.5;
  gl_Position = vec4(aCorner, 0.0, 1.0);
})";

const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 oColor;
void main() { oColor = texture(uPicture, vUv); })";

GLuint compile(GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  return s;
}

GLuint program() {
  GLuint p = glCreateProgram();
  glAttachShader(p, compile(GL_VERTEX_SHADER, kVertex));
  glAttachShader(p, compile(GL_FRAGMENT_SHADER, kFragment));
  glLinkProgram(p);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  return ok ? p : 0;
}

// A checked picture, so that the quad is sampled like an interface texture.
GLuint texture() {
  std::vector<unsigned char> texels(kTexture * kTexture * 4);
  for (int y = 0; y < kTexture; ++y)
    for (int x = 0; x < kTexture; ++x) {
      unsigned char* t = &texels[static_cast<size_t>(y * kTexture + x) * 4];
      const bool light = ((x / 32) + (y / 32)) % 2 == 0;
      t[0] = light ? 230 : 40;
      t[1] = static_cast<unsigned char>(x);
      t[2] = static_cast<unsigned char>(y);
      t[3] = 255;
    }
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTexture, kTexture, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return tex;
}

double monotonicSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
  long frames = 600;
  std::string costsFile;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--frames") {
      frames = std::strtol(argv[i + 1], nullptr, 10);
    } else if (a == "--frame-times") {
      costsFile = argv[i + 1];
    } else {
      std::fprintf(stderr, "usage: floor_window [--frames N] [--frame-times FILE]\n");
      return 2;
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "floor_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "floor_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(0);
  const GLuint shader = program();
  if (!shader) {
    std::fprintf(stderr, "floor_window: the shader does not link\n");
    return 1;
  }
  const GLuint tex = texture();
  const float corners[12] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
  GLuint vao = 0, vbo = 0;
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glUseProgram(shader);
  glUniform1i(glGetUniformLocation(shader, "uPicture"), 0);
  glBindTexture(GL_TEXTURE_2D, tex);

  platform::FrameRecorder costs;
  const auto budget = std::chrono::microseconds(1000000 / 60);
  bool quit = false;
  for (long n = 0; n < frames && !quit; ++n) {
    const auto start = std::chrono::steady_clock::now();
    costs.begin();
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) quit = true;
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.1f, 0.1f, 0.1f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    SDL_GL_SwapWindow(window);
    costs.workDone(true);
    if (n == 0)
      std::printf("floor: first frame shown at %.6f s of the monotonic clock\n",
                  monotonicSeconds());
    std::this_thread::sleep_until(start + budget);
  }
  std::string error;
  if (!costsFile.empty() && !costs.write(costsFile, &error)) {
    std::fprintf(stderr, "floor_window: %s\n", error.c_str());
    return 1;
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
