/*
 * Runs the export command against a small HTTP site started as a child process, and compares its
 * messages, exit status and the site's stored records with what is expected. Each test writes a
 * patient with two days into a fixture folder and starts a TestSite that keeps its port and store
 * files there. A start that fails shows only as an empty url(), so the tests check that before
 * they use the site.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "common/http_client.h"
#include "common/usual_times.h"
#include "exchange_test_days.h"
#include "fixture.h"
#include "outbound/test_zone.h"
#include "scripted_run.h"

extern char** environ;

namespace glucoplan::testing {
namespace {

// tests/nightscout/receiving_site.py on 127.0.0.1, started for one test and stopped at its end (and by
// itself after a minute in any case).
class TestSite {
 public:
  TestSite(const std::filesystem::path& folder, const std::string& token, const char* mode = "nightscout")
      : port_file_(folder / "site.port"), store_file_(folder / "site.json") {
    const std::string script =
        (std::filesystem::path(GLUCOPLAN_GOLDEN_DIR).parent_path() / "nightscout/receiving_site.py").string();
    std::vector<std::string> args = {"python3", script, port_file_.string(), store_file_.string(), token, mode};
    // posix_spawnp wants an array of char* ended by a null pointer. The pointers lead into the
    // strings of args, so args must not change or go away before the call.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The pid is unspecified after a failed spawn; 0 marks that there is no child to wait for.
    if (posix_spawnp(&pid_, "python3", nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
    // Wait for the port it listens on (written once it listens), at most the site's lifetime.
    for (int tries = 0; pid_ != 0 && tries < 6000 && !std::filesystem::exists(port_file_); ++tries) {
      // 6000 tries of 10 ms make 60 seconds; the loop ends early when the port file appears and is
      // not entered when the spawn failed.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (std::filesystem::exists(port_file_)) url_ = "http://127.0.0.1:" + Must(ReadWholeFile(port_file_));
  }
  // The stop request comes first because waitpid blocks until the child exits; the wait also keeps
  // it from lingering as a zombie. Without a url there is nobody to ask, and the wait lasts until
  // the script ends by itself.
  ~TestSite() {
    if (!url_.empty()) {
      HttpRequest stop;
      stop.url = url_ + "/stop";
      (void)HttpGet(stop);
    }
    if (pid_ != 0) waitpid(pid_, nullptr, 0);
  }
  // A copy would stop and wait for the same child a second time.
  TestSite(const TestSite&) = delete;
  TestSite& operator=(const TestSite&) = delete;

  const std::string& url() const { return url_; }
  // What the site keeps: {"posts": N, "entries": [...], "treatments": [...]}.
  nlohmann::json Kept() const { return nlohmann::json::parse(Must(ReadWholeFile(store_file_))); }

 private:
  std::filesystem::path port_file_;
  std::filesystem::path store_file_;
  pid_t pid_ = 0;
  std::string url_;
};

// The window starts in October 1986, so that both days, 10/14/86 and 1/31/87, fall within its
// first four months.
void AddPatientWithDays(FixtureDir& fixture) {
  PatientSetup setup = TypicalPatient("Ann Upload");
  setup.first_month = 10;
  setup.first_year = 86;
  fixture.AddPatient(1, setup);
  fixture.WriteDay(1, "10/14/86", EveryFieldDay());
  fixture.WriteDay(1, "1/31/87", NeverComputedDay());
}

TEST(NightscoutUpload, TheSameDaysSentTwiceLeaveOneCopy) {
  const ScopedZone zone("America/New_York");
  FixtureDir fixture;
  AddPatientWithDays(fixture);
  TestSite site(fixture.root(), "s3cret-token");
  ASSERT_FALSE(site.url().empty()) << "the test site did not start";
  const auto document = nlohmann::json::parse(RunCommand(fixture.dir(), "export", {"--format", "nightscout"}).out);

  // The added slash must vanish: the expected message below has the address without it.
  const std::vector<std::string> send = {"--format",       "nightscout", "--nightscout",
                                         site.url() + "/", "--token",    "s3cret-token"};
  for (int round = 1; round <= 2; ++round) {
    const CommandRun sent = RunCommand(fixture.dir(), "export", send);
    ASSERT_EQ(sent.status, 0) << sent.err;
    EXPECT_EQ(sent.out, "Sent 2 days of patient 1 (Ann Upload) to " + site.url() +
                            ": 7 entries, 19 treatments; clock times from the patient's usual times (breakfast 07:30, "
                            "lunch 12:00, dinner 18:00, bedtime 22:00)\n");
    EXPECT_EQ(sent.out.find("s3cret"), std::string::npos);
    const nlohmann::json kept = site.Kept();
    // 7 entries and 19 treatments each fit in one batch of 500, so a round makes two POSTs: 2
    // after the first, 4 after the second.
    EXPECT_EQ(kept["posts"], 2 * round);
    EXPECT_EQ(kept["entries"], document["entries"]) << "round " << round;
    EXPECT_EQ(kept["treatments"], document["treatments"]) << "round " << round;
  }
}

TEST(NightscoutUpload, TheTokenMayComeFromTheEnvironment) {
  FixtureDir fixture;
  AddPatientWithDays(fixture);
  TestSite site(fixture.root(), "from-the-environment");
  ASSERT_FALSE(site.url().empty()) << "the test site did not start";
  ::setenv(kTokenVariable, "from-the-environment", 1);
  const CommandRun sent = RunCommand(fixture.dir(), "export", {"--format", "nightscout", "--nightscout", site.url()});
  // A token typed on the command line goes before the environment's.
  const CommandRun typed =
      RunCommand(fixture.dir(), "export", {"--format", "nightscout", "--nightscout", site.url(), "--token", "wrong"});
  ::unsetenv(kTokenVariable);
  EXPECT_EQ(sent.status, 0) << sent.err;
  EXPECT_EQ(typed.status, 1);
  // The two posts are those of the first run, entries and treatments; the refused one is not
  // counted.
  EXPECT_EQ(site.Kept()["posts"], 2);
}

TEST(NightscoutUpload, EachFailureSaysWhatWentWrong) {
  FixtureDir fixture;
  AddPatientWithDays(fixture);
  TestSite site(fixture.root(), "right");
  ASSERT_FALSE(site.url().empty()) << "the test site did not start";
  // Both sites use the same file names, so the second needs its own folder or it would find the
  // first one's port.
  const std::filesystem::path other = fixture.root() / "other";
  std::filesystem::create_directory(other);
  TestSite page(other, "right", "html");
  ASSERT_FALSE(page.url().empty()) << "the second test site did not start";
  // Ends the message of a failure met while sending; the two addresses refused before any request,
  // the ftp one and the one with a query, go without it.
  const std::string keep = "; what the site took stays there, and the same days sent again add no copy\n";
  const struct {
    std::string url;
    std::string token;
    std::string err;
  } kCases[] = {
      {site.url(), "wrong",
       "glucoplan: export: sending the entries to Nightscout: the site refused the access token (HTTP 401): give one "
       "that may write with --token" +
           keep},
      {site.url() + "/nothing", "right",
       "glucoplan: export: sending the entries to Nightscout: " + site.url() +
           "/nothing/api/v1/entries is not a Nightscout site's API (HTTP 404)" + keep},
      {page.url(), "right",
       "glucoplan: export: sending the entries to Nightscout: the answer of " + page.url() +
           "/api/v1/entries is not Nightscout's (no JSON): nothing can be known to be sent" + keep},
      {"http://127.0.0.1:9", "right",  // nothing listens there
       "glucoplan: export: sending the entries to Nightscout: http://127.0.0.1:9/api/v1/entries could not be reached "
       "(no answer)" +
           keep},
      {"ftp://127.0.0.1/", "right",
       "glucoplan: export: --nightscout wants the site's address (https://...), not \"ftp://127.0.0.1\"\n"},
      {site.url() + "?token=right", "right",
       "glucoplan: export: --nightscout wants the site's address without a query (the token goes with --token)\n"},
  };
  for (const auto& c : kCases) {
    const CommandRun run =
        RunCommand(fixture.dir(), "export", {"--format", "nightscout", "--nightscout", c.url, "--token", c.token});
    // Status 1 even for a malformed address, because the upload checks it after the options were
    // accepted; refused options give 2.
    EXPECT_EQ(run.status, 1) << c.url;
    EXPECT_EQ(run.err, c.err);
  }
  // A site that does not answer: the port of the stopped site.
  std::string closed;
  {
    const std::filesystem::path gone = fixture.root() / "gone";
    std::filesystem::create_directory(gone);
    TestSite stopped(gone, "right");
    // The url is copied out before the closing brace, where the destructor stops the site and so
    // frees the port.
    closed = stopped.url();
  }
  const CommandRun unanswered =
      RunCommand(fixture.dir(), "export", {"--format", "nightscout", "--nightscout", closed, "--token", "right"});
  EXPECT_EQ(unanswered.status, 1);
  EXPECT_NE(unanswered.err.find("could not be reached"), std::string::npos) << unanswered.err;
  EXPECT_EQ(unanswered.err.find("right"), std::string::npos) << unanswered.err;
}

}  // namespace
}  // namespace glucoplan::testing
