/*
 * Runs the readings command and the HTTP client against a small Python server on the loopback
 * interface. AnswerServer starts the server as a child process, learns its port from a file and
 * gives back the log of requests, so a test can check both what was sent and what came of it. Each
 * test creates the fixture before the server, because the port file and the log lie in the
 * fixture's folder; the server is then stopped before the fixture is destroyed.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "common/http_client.h"
#include "common/library.h"
#include "fixture.h"
#include "readings/reading_time.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// The server is started with this token and answers 401 to the token "wrong".
constexpr const char* kToken = "s3cret-token";

// The stand-in site of tests/nightscout, on 127.0.0.1, for as long as the object lives (it also
// stops by itself after a minute).
class AnswerServer {
 public:
  explicit AnswerServer(const std::filesystem::path& folder) : port_file_(folder / "port"), log_(folder / "requests") {
    const std::string script =
        std::filesystem::path(GLUCOPLAN_GOLDEN_DIR).parent_path() / "nightscout" / "serve_answers.py";
    // The child turns into the Python server. If that cannot be started, _exit ends the child at
    // once without running the test program's own exit handlers.
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execlp("python3", "python3", script.c_str(), port_file_.c_str(), kToken, log_.c_str(), nullptr);
      ::_exit(127);
    }
    // Looks for the port file up to 100 times, 50 ms apart, so it waits about 5 seconds at most.
    for (int i = 0; i < 100 && !FileExists(port_file_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    port_ = std::stoi(Must(ReadWholeFile(port_file_)));
  }
  // Waiting after the signal collects the child, so no ended process is left behind.
  ~AnswerServer() {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  // The mode becomes the first part of the path and chooses how the server answers, such as "html"
  // or "echo".
  std::string Url(std::string_view mode) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + std::string(mode);
  }
  std::string Requests() const { return FileExists(log_) ? Must(ReadWholeFile(log_)) : ""; }

 private:
  std::filesystem::path port_file_, log_;
  pid_t pid_ = -1;
  int port_ = 0;
};

// A port of 127.0.0.1 on which nothing listens.
int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // The port stays 0, which lets the system choose a free one at bind. getsockname then tells
  // which it was, and closing the socket leaves it without a listener.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  return ntohs(address.sin_port);
}

void AddOctoberPatient(FixtureDir& fixture) {
  PatientSetup setup = TypicalPatient("Ann Site");
  // The period read below is in October, so the patient's first month is set to 10.
  setup.first_month = 10;
  fixture.AddPatient(1, setup);
}

// The entries and BG checks of the period, asked with a count and the period's bounds and the
// token, placed as from a file (fingersticks first); the token is never shown.
TEST(NightscoutSite, ReadsEntriesAndBgChecksOfThePeriod) {
  FixtureDir fixture;
  AddOctoberPatient(fixture);
  const AnswerServer server(fixture.root());
  // The trailing slash is there on purpose: the output repeats the address as typed, while the
  // logged path must have a single slash before "api". A fixed UTC zone keeps the times the same
  // on every machine.
  const CommandRun run = RunCommand(fixture.dir(), "readings",
                                    {"--nightscout", server.Url("site/"), "--token", kToken, "--tz", "UTC", "--from",
                                     "10/14/86", "--to", "10/14/86", "--sensor"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Readings of " + server.Url("site/") +
                " (Nightscout) for patient 1 (Ann Site), usual times 07:30 12:00 "
                "18:00 22:00, sensor readings taken where no fingerstick is\n"
                "10/14/86 Tuesday\n"
                "  before breakfast  118 mg/dL at 07:24\n"
                "  after breakfast   165 mg/dL at 09:40\n"
                "  before lunch      106 mg/dL at 11:50\n"
                "  bedtime           150 mg/dL at 21:55\n"
                "4 filled, 0 replaced, 0 kept as typed, 0 already there, 0 not placed, 2 sensor readings not used, "
                "1 row without a reading skipped; written to PATDAT1\n");
  // Slot 4 is the value before lunch, the 106 of the output above.
  EXPECT_EQ(fixture.ReadDay(1, "10/14/86").glucose[4], 106);
  const std::string requests = server.Requests();
  // Midnight UTC as milliseconds since 1970: 6130 days, or 529,632,000,000. In the logged query,
  // %5B and %5D are the brackets and %24 is the dollar sign.
  const std::string from = std::to_string(CivilMinute(1986, 10, 14, 0, 0) * 60'000);
  EXPECT_NE(requests.find("/site/api/v1/entries.json?find%5Bdate%5D%5B%24gte%5D=" + from), std::string::npos)
      << requests;
  EXPECT_NE(requests.find("&count="), std::string::npos);
  EXPECT_NE(requests.find("/site/api/v1/treatments.json?find%5BeventType%5D=BG%20Check"), std::string::npos)
      << requests;
  EXPECT_EQ(run.out.find(kToken), std::string::npos);
}

// Each failure is one clear message and writes nothing; none shows the token.
TEST(NightscoutSite, EachFailureSaysWhatWentWrong) {
  FixtureDir fixture;
  AddOctoberPatient(fixture);
  const AnswerServer server(fixture.root());
  const std::string before = fixture.ReadFile("PATDAT1");
  // The server already holds its own port, so the closed one must be another.
  const std::string closed = "http://127.0.0.1:" + std::to_string(ClosedPort());
  const struct {
    std::string url;
    std::string token;
    std::string message;
  } cases[] = {
      {server.Url("site"), "wrong",
       server.Url("site") + "/api/v1/entries.json refused the access token (HTTP 401): "
                            "give --token with a token that may read the site."},
      {server.Url("html"), kToken, server.Url("html") + " does not answer as a Nightscout site (no list of records)."},
      {server.Url("badjson"), kToken,
       "The answer of " + server.Url("badjson") + "/api/v1/entries.json is no JSON list"},
      {closed, kToken, closed + "/api/v1/entries.json could not be reached (no answer)."},
      {"ftp://127.0.0.1/", kToken,
       "The address ftp://127.0.0.1/api/v1/entries.json is no http:// or https:// address."},
  };
  for (const auto& c : cases) {
    const CommandRun run = RunCommand(fixture.dir(), "readings", {"--nightscout", c.url, "--token", c.token});
    EXPECT_EQ(run.status, 1) << c.url;
    // Only the start is compared, so the bad JSON case can leave out the parser's own wording,
    // which follows in brackets.
    EXPECT_TRUE(run.err.starts_with("glucoplan: " + c.message)) << run.err;
    EXPECT_TRUE(run.err.ends_with("glucoplan: nothing was written to PATDAT1\n")) << run.err;
    // In the first case this looks for "wrong", so a refused token must stay out of the message
    // too.
    EXPECT_EQ(run.err.find(c.token), std::string::npos) << run.err;
    // EXPECT_TRUE on the comparison keeps the whole file out of the failure text, which EXPECT_EQ
    // would print.
    EXPECT_TRUE(fixture.ReadFile("PATDAT1") == before);
  }
}

// The one way to the network: a JSON body posted with the token (never in a message), an
// answer beyond the size allowed refused, a refused token answered as the site answers it.
TEST(HttpClient, PostsJsonWithTheTokenAndRefusesTooLargeAnswers) {
  FixtureDir fixture;
  const AnswerServer server(fixture.root());
  const std::string body = R"([{"eventType":"BG Check","glucose":112}])";
  // The braces fill in the address, an empty query and the token.
  const auto posted = HttpPostJson({server.Url("echo"), {}, kToken}, body);
  ASSERT_TRUE(posted) << posted.problem().message;
  EXPECT_EQ(posted->status, 200);
  EXPECT_EQ(posted->content_type, "application/json");
  EXPECT_EQ(posted->body, body);

  // An answer with status 401 still counts as a result here. The client reports a problem when no
  // usable answer came, and judging the status is left to the caller, as ReadNightscoutSite does.
  const auto refused = HttpPostJson({server.Url("echo"), {}, std::string("wrong")}, body);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 401);

  HttpRequest small{server.Url("echo"), {{"note", "a b&c"}}, kToken};
  // The server echoes the body, which is longer than 8 bytes, so the answer goes over the limit.
  small.largest_body = 8;
  const auto large = HttpPostJson(small, body);
  ASSERT_FALSE(large);
  EXPECT_EQ(large.problem().message, "The answer of " + server.Url("echo") + " is larger than 8 bytes: not read.");
  // The request did go out, as only its answer was refused. The "&" inside the note is sent as
  // %26, since a plain one would begin a new parameter.
  EXPECT_NE(server.Requests().find("POST /echo?note=a%20b%26c&token="), std::string::npos) << server.Requests();
}

}  // namespace
}  // namespace glucoplan::testing
