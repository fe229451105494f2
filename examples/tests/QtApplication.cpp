// The example tests draw text, which needs Qt's application object.
#include <QApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance() == nullptr)
            app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    // Qt scales and converts large page images on its global thread pool,
    // whose idle threads leave 30 s after their last task: one leaving while
    // the leak check stops every thread at the end of the process crashes
    // that check. Join them here, before the process ends.
    void TearDown() override {
        QThreadPool::globalInstance()->waitForDone();
        app_.reset();
    }

private:
    int argc_ = 1;
    char name_[24] = "zel_examples_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
