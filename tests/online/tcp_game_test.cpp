// Two app processes and the stand-in server on loopback TCP: after hostile peers
// have come and gone, both players register, are matched, play Fool's mate,
// exchange a chat line and agree on the result.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child process whose standard output we read.
class Child {
 public:
  explicit Child(std::vector<std::string> args) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(pipe_fds[1], STDOUT_FILENO);
      close(pipe_fds[0]);
      close(pipe_fds[1]);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(pipe_fds[1]);
    out_ = fdopen(pipe_fds[0], "r");
  }
  ~Child() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      Wait();
    }
    if (out_) fclose(out_);
  }
  // The next line of output, "" at its end.
  std::string Line() {
    char buffer[4096];
    if (out_ == nullptr || fgets(buffer, sizeof buffer, out_) == nullptr) return "";
    std::string line(buffer);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
  }
  std::vector<std::string> AllLines() {
    std::vector<std::string> lines;
    for (std::string l = Line(); !l.empty(); l = Line()) lines.push_back(l);
    return lines;
  }
  int Wait() {
    if (pid_ <= 0) return status_;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return status_;
  }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
  int status_ = -1;
};

// Connects to a loopback port, writes the bytes and closes.
void SendAndClose(int port, const std::string& bytes) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  close(fd);
}

std::string Tool(const char* name) { return std::string(TOOLS_DIR) + "/" + name; }

std::string Find(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const auto& l : lines) {
    if (l.rfind(prefix, 0) == 0) return l.substr(prefix.size());
  }
  return "";
}

TEST(TcpOnlineGame, TwoProcessesPlayToMateThroughTheStandInServer) {
  Child server({Tool("game-server"), "--port", "0", "--cloud-port", "0", "--seconds", "90"});
  const std::string listening = server.Line();
  int kit = 0, cloud = 0;
  ASSERT_EQ(std::sscanf(listening.c_str(), "game-server kit=%d cloud=%d", &kit, &cloud), 2) << listening;
  // Hostile peers first: garbage, an oversized frame, a frame cut short. Each
  // is dropped alone and the server goes on serving the game.
  for (int port : {kit, cloud}) {
    for (const std::string& bytes : {std::string("\x05\0\0\0junk!", 9), std::string("\xff\xff\xff\x7f", 4),
                                     std::string("\x40\0\0\0half", 8)}) {
      SendAndClose(port, bytes);
    }
  }

  const auto player = [&](const char* side, const char* moves, const char* chat) {
    std::vector<std::string> args{Tool("online-player"), "--side", side, "--moves", moves,
                                  "--kit-port", std::to_string(kit), "--cloud-port", std::to_string(cloud),
                                  "--seconds", "60"};
    if (chat[0] != '\0') args.insert(args.end(), {"--chat", chat});
    return args;
  };
  Child white(player("white", "f2f3,g2g4", "good game"));
  // The server matches in order of arrival: the first to ask plays white.
  usleep(300 * 1000);
  Child black(player("black", "e7e5,d8h4", ""));

  const auto white_out = white.AllLines();
  const auto black_out = black.AllLines();
  EXPECT_EQ(white.Wait(), 0) << Find(white_out, "failed ");
  EXPECT_EQ(black.Wait(), 0) << Find(black_out, "failed ");
  const std::string white_result = Find(white_out, "result ");
  ASSERT_FALSE(white_result.empty());
  EXPECT_EQ(white_result, Find(black_out, "result "));
  EXPECT_EQ(white_result.substr(0, 3), "10 ") << "white is mated";
  EXPECT_EQ(Find(black_out, "chat "), "good game");
  EXPECT_EQ(Find(white_out, "chat "), "good game");
}

}  // namespace
