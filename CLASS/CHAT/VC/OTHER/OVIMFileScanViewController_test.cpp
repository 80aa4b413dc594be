#include "CHAT/VC/OTHER/OVIMFileScanViewController.h"

#include "UIKit/Drawing/Snapshot.h"
#include "WebKit/HeadlessWebEngine.h"
#include "support/ControllerTesting.h"
#include "support/RenderPath.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Viewer = OVIMFileScanViewController::Viewer;

TEST(FileScanViewer, TheExtensionPicksTheViewerAndLetterCaseCounts) {
  const struct {
    const char* path;
    Viewer viewer;
  } cases[] = {
      {"/f/page.html", Viewer::Web},      {"/f/page.htm", Viewer::Web},       {"/f/a.pdf", Viewer::Document},
      {"/f/a.docx", Viewer::Document},    {"/f/a.txt", Viewer::Document},     {"/f/a.jpeg", Viewer::Image},
      {"/f/a.svg", Viewer::Image},        {"/f/a.amr", Viewer::Audio},        {"/f/a.ape", Viewer::Audio},
      {"/f/report.PDF", Viewer::Other},   {"/f/page.HTML", Viewer::Other},    {"/f/archive.zip", Viewer::Other},
      {"/f/no-extension", Viewer::Other}, {"/f/.pdf", Viewer::Other},
  };
  for (const auto& k : cases) EXPECT_EQ(OVIMFileScanViewController::viewerForPath(k.path), k.viewer) << k.path;
}

class FileScanTest : public testsupport::ControllerTest {
 protected:
  ~FileScanTest() override { webkit::HeadlessWebEngine::setEnforcesContentSwitchesForTesting(true); }
  std::shared_ptr<OVIMFileScanViewController> open(const std::string& name, const std::string& bytes,
                                                   const std::string& sentAs) {
    const auto path = (folder.path() / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    auto screen = std::make_shared<OVIMFileScanViewController>();
    screen->filePath = path;
    screen->orgName = sentAs;
    show(screen);
    return screen;
  }
  testsupport::TemporaryFolder folder;
};

TEST_F(FileScanTest, AnUpperCaseExtensionGetsTheOpenElsewherePageNamedByItsLocalFile) {
  const auto screen = open("k123_report.PDF", "%PDF-1.4", "report.PDF");
  EXPECT_EQ(screen->title(), "report.PDF");
  EXPECT_FALSE(screen->previewController);
  ASSERT_TRUE(screen->otherNameLabel.lock());
  EXPECT_EQ(screen->otherNameLabel.lock()->text(), "k123_report.PDF");
  EXPECT_DOUBLE_EQ(screen->otherNameLabel.lock()->center().x, 375.0 / 2);

  screen->otherOpenButton.lock()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(screen->documentInCtr);
  EXPECT_EQ(screen->documentInCtr->URL(), "file://" + screen->filePath);
  EXPECT_EQ(screen->documentInCtr->presentRequests(), 1);

  window->layoutIfNeeded();
  EXPECT_TRUE(ui::snapshot(*screen->view(), 2.0)->writePng(renderPath("chat-file-open-elsewhere.png").string()));
}

TEST_F(FileScanTest, ReceivedHtmlRunsNoScriptReachesNoFileAndFitsPicturesByStyle) {
  const std::string page = "<p>hi</p><img src=\"file:///etc/passwd\" width=\"900\"><script>steal()</script>";
  const auto screen = open("k1_page.htm", page, "page.htm");
  const auto web = screen->webView.lock();
  ASSERT_TRUE(web);
  EXPECT_FALSE(web->configuration().allowsContentJavaScript);
  EXPECT_FALSE(web->configuration().allowsFileAccess);
  auto* engine = webkit::HeadlessWebEngine::of(*web);
  ASSERT_EQ(engine->loadedHTMLStrings().size(), 1u);
  const auto& load = engine->loadedHTMLStrings()[0];
  EXPECT_FALSE(load.baseURL) << "no base address: relative and local references resolve to nothing";
  EXPECT_NE(load.html.find("img{max-width:350px;height:auto;}"), std::string::npos);
  EXPECT_NE(load.html.find(page), std::string::npos);
  engine->finishLoading();
  settle();
  EXPECT_TRUE(engine->evaluatedScripts().empty()) << "the pictures are fitted without a script";
  EXPECT_FALSE(engine->sendRequest("https://sender.example.net/read-receipt.gif")) << "the page reaches no host";
  EXPECT_TRUE(engine->sendRequest("data:image/png;base64,AAAA"));
}

TEST_F(FileScanTest, AWebViewThatCannotTurnScriptsOffGetsThePageAsText) {
  webkit::HeadlessWebEngine::setEnforcesContentSwitchesForTesting(false);
  const auto screen = open("k1_page.html", "<b>bold</b><script>x()</script>", "page.html");
  EXPECT_FALSE(screen->webView.lock());
  ASSERT_TRUE(screen->plainTextView.lock());
  EXPECT_EQ(screen->plainTextView.lock()->text(), "<b>bold</b><script>x()</script>");
}

TEST_F(FileScanTest, TextGoesToTheDocumentPreviewAndPicturesToACentredSquare) {
  const auto text = open("k1_notes.txt", "line one\nline two", "notes.txt");
  ASSERT_TRUE(text->previewController);
  EXPECT_EQ(text->previewController->textView()->text(), "line one\nline two");
  EXPECT_EQ(text->previewController->view()->superview(), text->view());

  const auto png = ui::Image::filled({4, 4}, ui::Color::black())->pngData();
  const auto picture = open("k1_pic.png", std::string(png.begin(), png.end()), "pic.png");
  const auto view = picture->imageView.lock();
  ASSERT_TRUE(view && view->image());
  EXPECT_EQ(view->frame().size, (ui::Size{300, 300}));
  EXPECT_DOUBLE_EQ(view->center().x, picture->view()->bounds().size.width / 2);
}

}  // namespace
