#include <cstdio>

int main() {
  std::puts("chess_game: starting headless (no desktop window yet)");
  return 0;
}
