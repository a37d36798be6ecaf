/*
 * Checks how template folders are loaded from a content folder. The fixture points the content
 * folder at a scratch one and registers a loader for .tpl files that takes the first word as the
 * object's name; the tests then write small files and call LoadAll. Loader and content folder are
 * process-wide state, so the old folder is remembered and put back.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "platform/resources/Paths.h"
#include "platform/resources/Resources.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::Paths::ContentDir();
        engine::Paths::SetContentDir(folder.Path());
        engine::Resources::RegisterLoader(".tpl", [](const std::filesystem::path& file, std::string& error)
                                                      -> std::unique_ptr<engine::GameObject> {
            std::ifstream in(file);
            std::string name;
            if (!(in >> name)) {
                error = "empty template";
                return nullptr;
            }
            return engine::GameObject::CreateTemplate(name);
        });
    }
    void TearDown() override {
        // Loaded folders are kept between calls, so they are dropped here; a later test using the
        // same folder name could otherwise get this one's templates.
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(previous_);
    }
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((folder.Path() / relative).parent_path());
        std::ofstream(folder.Path() / relative) << text;
    }
    ScratchFolder folder;
    std::filesystem::path previous_;
};

TEST_F(ResourcesTest, LoadsEveryTemplateOfAFolderInFileOrderAndSkipsBrokenOnes) {
    Write("Stages/b.tpl", "Second");
    // Written after b.tpl, so an order by creation would fail the check below.
    Write("Stages/a.tpl", "First");
    Write("Stages/c.tpl", "");
    Write("Stages/readme.txt", "not a template");
    LogCapture log;
    const auto& templates = engine::Resources::LoadAll("Stages");
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates[0]->name(), "First");
    EXPECT_EQ(templates[1]->name(), "Second");
    EXPECT_TRUE(log.Contains("c.tpl: empty template"));
    EXPECT_EQ(&engine::Resources::LoadAll("Stages"), &templates) << "a folder is loaded once";
}

TEST_F(ResourcesTest, AMissingFolderHoldsNoTemplatesWithAWarning) {
    LogCapture log;
    EXPECT_TRUE(engine::Resources::LoadAll("Nowhere").empty());
    EXPECT_TRUE(log.Contains("Nowhere"));
}

}  // namespace
