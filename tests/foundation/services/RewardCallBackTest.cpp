/*
 * Checks how RewardCallBack turns a plugin's integer code into a ShowResult, passes it to the
 * handler and writes a log line. The coded cases set a handler and collect what it receives, while
 * the last test sets none and expects the log lines alone.
 */
#include "engine/core/Log.h"
#include "foundation/services/BillingResponse.h"
#include "foundation/services/RewardCallBack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CodeCase {
    int code;
    ShowResult result;
};

class RewardCallBackCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(RewardCallBackCodes, APluginCodeBecomesOneResultAndALogLine) {
    engine::LogCapture log;
    // A list rather than a single value, so that a handler called twice, or not at all, fails the
    // comparison.
    std::vector<ShowResult> results;
    RewardCallBack callBack;
    callBack.OnRewarded = [&results](ShowResult r) { results.push_back(r); };
    callBack.OnReward(GetParam().code);
    EXPECT_EQ(results, std::vector<ShowResult>{GetParam().result});
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "ENTER callback ShowVideoReward: " + std::to_string(GetParam().code)));
}

// Only OK and USER_CANCELED have results of their own; 2, 7 and the negative -1 stand for the
// remaining codes, which become Failed.
INSTANTIATE_TEST_SUITE_P(Codes, RewardCallBackCodes,
                         ::testing::Values(CodeCase{BillingResponse::OK, ShowResult::Finished},
                                           CodeCase{BillingResponse::USER_CANCELED, ShowResult::Skipped},
                                           CodeCase{2, ShowResult::Failed}, CodeCase{-1, ShowResult::Failed},
                                           CodeCase{7, ShowResult::Failed}),
                         [](const ::testing::TestParamInfo<CodeCase>& tp) {
                             // A minus sign is not allowed in a test name, so -1 becomes "Minus1"
                             // while 7 becomes "Code7".
                             return tp.param.code < 0 ? "Minus" + std::to_string(-tp.param.code)
                                                      : "Code" + std::to_string(tp.param.code);
                         });

// Both entry points are called with no handler set and must still return normally after logging.
TEST(RewardCallBack, WithoutAHandlerACodeIsOnlyLogged) {
    engine::LogCapture log;
    RewardCallBack callBack;
    callBack.OnReward(BillingResponse::OK);
    callBack.onError("no fill");
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "ENTER callback ShowVideoReward: 0"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "ENTER callback onError: no fill"));
}

} // namespace
