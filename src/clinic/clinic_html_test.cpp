/*
 * Tests the clinic page first as a string and then in a real browser, where headless Chromium
 * dumps the parsed page, takes a screenshot and prints a PDF. Both tests start from FixtureView,
 * which reads two folders while one is locked, so the page holds patients as well as a problem.
 * The browser test is skipped where Chromium is not installed.
 */
#include "clinic/clinic_html.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "clinic_fixture.h"
#include "common/data_dir.h"
#include "common/folder_lock.h"

namespace glucoplan::testing {
namespace {

// Headless Chromium on a page of the test: its output, or nullopt when it did not finish well.
std::optional<std::string> Chromium(const std::filesystem::path& profile, const std::string& what,
                                    const std::filesystem::path& page) {
  // The profile lies in the folder given by the caller, so the run leaves the user's own browser
  // profile alone. Paths stand in single quotes for the shell and must not contain one.
  std::string command =
      "chromium --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking "
      "--disable-component-update --disable-sync --user-data-dir='" +
      profile.string() + "' ";
  // Chromium refuses to start as root with its sandbox on, as happens in many containers.
  if (::geteuid() == 0) command += "--no-sandbox ";
  command += what + " 'file://" + page.string() + "' 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  // The output is read to its end before this wait, so Chromium can't block on a full pipe.
  const int status = ::pclose(pipe);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

// Counts matches that don't overlap. The text sought must not be empty, or the search would never
// move on.
std::size_t Count(const std::string& text, std::string_view what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

ClinicView FixtureView() {
  FixtureDir a;
  FixtureDir b;
  AddClinicFolderA(a);
  AddClinicFolderB(b);
  // The lock lives until the function returns, so the second folder is in use while the view is
  // read.
  const FolderLock suite(b.root());
  ClinicView view = ReadClinicView({{a.root(), b.root()}, {}, ClinicClock(), std::chrono::milliseconds(50)});
  // Fixed paths replace the temporary ones, so the page and its screenshot don't change with each
  // run.
  view.folders = {"/srv/clinic/north", "/srv/clinic/south"};
  return view;
}

TEST(ClinicHtml, OneFileWithNothingFromOutside) {
  const std::string html = ClinicHtml(FixtureView());
  // "http:" also catches an xmlns attribute; SVG inside HTML needs none.
  for (const char* outside :
       {"<script", "<img", "<link", "<iframe", "url(", "@import", "@font-face", "http:", "https:", "src="}) {
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  }
  EXPECT_NE(html.find("Made Wednesday, January 15, 1986 at 08:30"), std::string::npos);
  EXPECT_NE(html.find("Every dose the suite suggests must be confirmed by the patient&#39;s physician."),
            std::string::npos);
}

TEST(ClinicHtml, InChromiumItsRowsFlagsPicturesAndPrintedPages) {
  if (std::system("command -v chromium >/dev/null 2>&1") != 0) GTEST_SKIP() << "chromium is not installed";
  const FixtureDir scratch;  // a temporary folder, removed at the end
  const std::filesystem::path folder = scratch.root();
  const ClinicView view = FixtureView();
  const std::filesystem::path page = folder / "clinic.html";
  ASSERT_TRUE(ReplaceFileAtomically(page, ClinicHtml(view)));

  const auto dom = Chromium(folder / "profile", "--dump-dom", page);
  ASSERT_TRUE(dom);
  EXPECT_EQ(Count(*dom, "<tr class=\"patient\""), 3u);
  const std::size_t grace = dom->find("Grace Lowell");
  const std::size_t ida = dom->find("Ida Quiet");
  const std::size_t henry = dom->find("Henry Steady");
  // Only this name needs the check: npos is the largest value, so a missing Grace or Ida fails a
  // comparison below, while a missing Henry would pass.
  ASSERT_NE(henry, std::string::npos);
  EXPECT_LT(grace, ida);
  EXPECT_LT(ida, henry);
  EXPECT_NE(dom->find(R"(<span class="flag severe_low">severe low</span>)"), std::string::npos);
  EXPECT_NE(dom->find(R"(<span class="flag call_doctor">call the doctor: 4 reactions in 7 days, )"
                      R"(2 night reactions in 7 days</span>)"),
            std::string::npos);
  EXPECT_NE(dom->find(R"(<span class="flag no_data">no data for 7 days or more</span>)"), std::string::npos);
  EXPECT_NE(dom->find("folder 2 (/srv/clinic/south): in use by a running Glucoplan; skipped"), std::string::npos);
  EXPECT_EQ(Count(*dom, "<svg class=\"range\""), 3u);
  EXPECT_EQ(Count(*dom, "<svg class=\"spark\""), 3u);

  // The picture of the README.
  const std::filesystem::path shot = folder / "clinic.png";
  ASSERT_TRUE(Chromium(folder / "profile",
                       "--hide-scrollbars --window-size=1100,270 --screenshot='" + shot.string() + "'", page));
  ASSERT_TRUE(std::filesystem::exists(shot));
  // Only the value 1 replaces the picture in docs; otherwise the screenshot just has to exist.
  if (const char* update = std::getenv("GLUCOPLAN_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1") {
    std::filesystem::copy_file(
        shot, std::filesystem::path(GLUCOPLAN_GOLDEN_DIR).parent_path().parent_path() / "docs" / "clinic-view.png",
        std::filesystem::copy_options::overwrite_existing);
  }

  // 26 patients print on two pages, 25 on the first.
  ClinicView many = view;
  many.rows.clear();
  // The three fixture rows are repeated in turn, and the 26th is the one that needs a second page.
  for (int i = 0; i < 26; ++i) many.rows.push_back(view.rows[static_cast<std::size_t>(i % 3)]);
  const std::filesystem::path printed_page = folder / "many.html";
  ASSERT_TRUE(ReplaceFileAtomically(printed_page, ClinicHtml(many)));
  const std::filesystem::path pdf = folder / "many.pdf";
  ASSERT_TRUE(
      Chromium(folder / "profile", "--no-pdf-header-footer --print-to-pdf='" + pdf.string() + "'", printed_page));
  if (std::system("command -v pdfinfo >/dev/null 2>&1") == 0) {
    // The pattern is anchored at both ends, so 12 or 20 pages don't match. The shell returns the
    // status of grep, 0 when the line is found.
    const std::string info = "pdfinfo '" + pdf.string() + "' | grep -q '^Pages: *2$'";
    EXPECT_EQ(std::system(info.c_str()), 0) << "not two pages";
  }
}

}  // namespace
}  // namespace glucoplan::testing
