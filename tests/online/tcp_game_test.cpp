// App processes and the stand-in server on loopback TCP: after hostile peers
// have come and gone, two players register, are matched, play Fool's mate,
// exchange a chat line and agree on the result; games follow one another and
// run side by side on one running server; a player who drops dead is shown as
// gone and loses by disconnection.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <memory>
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
  // The next line that starts with `prefix`; "" at the end of the output.
  std::string LineStarting(const std::string& prefix) {
    for (std::string l = Line(); !l.empty(); l = Line()) {
      if (l.rfind(prefix, 0) == 0) return l;
    }
    return "";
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

// The stand-in server as a process, on free ports.
class StandInServer {
 public:
  explicit StandInServer(std::vector<std::string> extra = {}) {
    std::vector<std::string> args{Tool("game-server"), "--port", "0", "--cloud-port", "0", "--seconds", "120"};
    args.insert(args.end(), extra.begin(), extra.end());
    process_ = std::make_unique<Child>(args);
    const std::string listening = process_->Line();
    ok_ = std::sscanf(listening.c_str(), "game-server kit=%d cloud=%d", &kit, &cloud) == 2;
  }
  bool ok() const { return ok_; }
  // The server process ends; its connections close.
  void Kill() { process_.reset(); }
  // An online-player's arguments for this server.
  std::vector<std::string> Player(const char* side, const char* moves, std::vector<std::string> extra = {}) const {
    std::vector<std::string> args{Tool("online-player"), "--side", side, "--moves", moves,
                                  "--kit-port", std::to_string(kit), "--cloud-port", std::to_string(cloud),
                                  "--seconds", "90"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }
  int kit = 0, cloud = 0;

 private:
  std::unique_ptr<Child> process_;
  bool ok_ = false;
};

constexpr const char* kFoolsMateWhite = "f2f3,g2g4";
constexpr const char* kFoolsMateBlack = "e7e5,d8h4";
constexpr const char* kFoolsMate = "10 rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3";
constexpr const char* kScholarsMateWhite = "e2e4,f1c4,d1h5,h5f7";
constexpr const char* kScholarsMateBlack = "e7e5,b8c6,g8f6";
constexpr const char* kScholarsMate = "11 r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 0 4";

std::vector<std::string> All(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> found;
  for (const auto& l : lines) {
    if (l.rfind(prefix, 0) == 0) found.push_back(l.substr(prefix.size()));
  }
  return found;
}

TEST(TcpOnlineGame, TwoProcessesPlayToMateThroughTheStandInServer) {
  StandInServer server;
  ASSERT_TRUE(server.ok());
  // Hostile peers first: garbage, an oversized frame, a frame cut short. Each
  // is dropped alone and the server goes on serving the game.
  for (int port : {server.kit, server.cloud}) {
    for (const std::string& bytes : {std::string("\x05\0\0\0junk!", 9), std::string("\xff\xff\xff\x7f", 4),
                                     std::string("\x40\0\0\0half", 8)}) {
      SendAndClose(port, bytes);
    }
  }
  Child white(server.Player("white", kFoolsMateWhite, {"--chat", "good game"}));
  Child black(server.Player("black", kFoolsMateBlack));

  const auto white_out = white.AllLines();
  const auto black_out = black.AllLines();
  EXPECT_EQ(white.Wait(), 0) << Find(white_out, "failed ");
  EXPECT_EQ(black.Wait(), 0) << Find(black_out, "failed ");
  EXPECT_EQ(Find(white_out, "result "), kFoolsMate) << "white is mated";
  EXPECT_EQ(Find(black_out, "result "), kFoolsMate);
  EXPECT_EQ(Find(black_out, "chat "), "good game");
  EXPECT_EQ(Find(white_out, "chat "), "good game");
}

// Games after the first on one running server: the same two processes play
// three in a row, then two pairs of new processes one game each.
TEST(TcpOnlineGame, FiveGamesOneAfterAnotherOnOneServer) {
  StandInServer server;
  ASSERT_TRUE(server.ok());
  {
    Child white(server.Player("white", kScholarsMateWhite, {"--games", "3"}));
    Child black(server.Player("black", kScholarsMateBlack, {"--games", "3"}));
    const auto white_out = white.AllLines();
    const auto black_out = black.AllLines();
    EXPECT_EQ(white.Wait(), 0) << Find(white_out, "failed ");
    EXPECT_EQ(black.Wait(), 0) << Find(black_out, "failed ");
    EXPECT_EQ(All(white_out, "result "), std::vector<std::string>(3, kScholarsMate));
    EXPECT_EQ(All(black_out, "result "), std::vector<std::string>(3, kScholarsMate));
  }
  for (int game = 4; game <= 5; ++game) {
    Child white(server.Player("white", kScholarsMateWhite));
    Child black(server.Player("black", kScholarsMateBlack));
    const auto white_out = white.AllLines();
    const auto black_out = black.AllLines();
    EXPECT_EQ(white.Wait(), 0) << "game " << game << ": " << Find(white_out, "failed ");
    EXPECT_EQ(black.Wait(), 0) << "game " << game << ": " << Find(black_out, "failed ");
    EXPECT_EQ(Find(white_out, "result "), kScholarsMate) << "game " << game;
    EXPECT_EQ(Find(black_out, "result "), kScholarsMate) << "game " << game;
  }
}

TEST(TcpOnlineGame, TwentyGamesAtOnceOnOneServerAllFinish) {
  constexpr int kGames = 20;
  StandInServer server;
  ASSERT_TRUE(server.ok());
  std::vector<std::unique_ptr<Child>> players;
  for (int i = 0; i < kGames; ++i) {
    players.push_back(std::make_unique<Child>(server.Player("white", kFoolsMateWhite)));
    players.push_back(std::make_unique<Child>(server.Player("black", kFoolsMateBlack)));
  }
  int finished = 0;
  for (size_t i = 0; i < players.size(); ++i) {
    const auto out = players[i]->AllLines();
    EXPECT_EQ(players[i]->Wait(), 0) << "player " << i << ": " << Find(out, "failed ");
    const std::string result = Find(out, "result ");
    EXPECT_EQ(result, kFoolsMate) << "player " << i;
    finished += result == kFoolsMate;
  }
  EXPECT_EQ(finished, 2 * kGames);
}

// White drops dead after its first move; black sees the opponent's indicator
// and wins by the opponent's disconnection once the server's time-out passes.
TEST(TcpOnlineGame, APlayerWhoDropsDeadIsShownAsGoneAndLosesByDisconnection) {
  StandInServer server({"--answer", "disconnection_timeout_opponent=16"});
  ASSERT_TRUE(server.ok());
  Child white(server.Player("white", kFoolsMateWhite, {"--quit-after", "1"}));
  Child black(server.Player("black", kFoolsMateBlack));
  const auto white_out = white.AllLines();
  const auto black_out = black.AllLines();
  EXPECT_EQ(white.Wait(), 0) << Find(white_out, "failed ");
  EXPECT_FALSE(All(white_out, "quitting").empty());
  EXPECT_EQ(black.Wait(), 0) << Find(black_out, "failed ");
  EXPECT_FALSE(All(black_out, "indicator opponent").empty()) << "the game screen showed the opponent as gone";
  const std::string result = Find(black_out, "result ");
  EXPECT_EQ(result.substr(0, result.find(' ')), "6") << result << ": the opponent's disconnection";
}

// The server goes away mid-game: both players see their own indicator and the
// game ends as their own disconnection once the server's time-out passes.
TEST(TcpOnlineGame, WhenTheServerGoesBothPlayersAreShownTheirOwnDisconnection) {
  StandInServer server({"--answer", "disconnection_timeout_self=10"});
  ASSERT_TRUE(server.ok());
  Child white(server.Player("white", kFoolsMateWhite));
  Child black(server.Player("black", kFoolsMateBlack));
  ASSERT_FALSE(white.LineStarting("game started").empty());
  ASSERT_FALSE(black.LineStarting("game started").empty());
  server.Kill();
  for (Child* player : {&white, &black}) {
    const auto out = player->AllLines();
    EXPECT_EQ(player->Wait(), 0) << Find(out, "failed ");
    EXPECT_FALSE(All(out, "indicator own").empty()) << "the game screen showed the own connection as lost";
    const std::string result = Find(out, "result ");
    EXPECT_EQ(result.substr(0, result.find(' ')), "4") << result << ": the own disconnection";
  }
}

}  // namespace
