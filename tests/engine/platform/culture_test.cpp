#include "engine/platform/culture.h"

#include <clocale>

#include <gtest/gtest.h>

namespace engine {
namespace {

// A culture that writes decimals the way much of Europe does.
class CommaCulture final : public Culture {
public:
    std::string Name() const override { return "de-DE"; }
    std::string FormatFloat(double value, int decimals) const override {
        std::string text = Culture::FormatFloat(value, decimals);
        for (char& c : text) {
            if (c == '.') c = ',';
        }
        return text;
    }
    char DecimalSeparator() const override { return ','; }
    char GroupSeparator() const override { return '.'; }
};

TEST(CultureTest, InvariantCultureIgnoresTheProcessLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string restore = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // absent on many machines; then the test still checks the default

    const auto culture = Culture::Current();
    EXPECT_EQ(culture->Name(), "");
    EXPECT_EQ(culture->FormatInt(-1234567), "-1234567");
    EXPECT_EQ(culture->FormatFloat(3.14159, 2), "3.14");
    EXPECT_EQ(culture->FormatFloat(2.5, 0), "2");
    EXPECT_EQ(culture->FormatFloat(1.0, -3), "1");
    EXPECT_EQ(culture->FormatFloat(0.125, 4), "0.1250");
    EXPECT_EQ(culture->FormatDate(DateTime(2024, 3, 7, 9, 5, 0), "%Y-%m-%d %H:%M"), "2024-03-07 09:05");
    std::setlocale(LC_ALL, restore.c_str());
}

TEST(CultureTest, AnInjectedCultureIsCurrentUntilReset) {
    Culture::Use(std::make_shared<CommaCulture>());
    EXPECT_EQ(Culture::Current()->Name(), "de-DE");
    EXPECT_EQ(Culture::Current()->FormatFloat(1.5, 1), "1,5");
    EXPECT_EQ(Culture::Current()->FormatInt(42), "42");
    Culture::Use(nullptr);
    EXPECT_EQ(Culture::Current()->FormatFloat(1.5, 1), "1.5");
}

TEST(CultureTest, NumbersParseAndPrintInTheCulture) {
    const Culture invariant;
    EXPECT_EQ(invariant.ParseInt(" +42 "), 42);
    EXPECT_EQ(invariant.ParseInt("-2147483648"), INT32_MIN);
    for (const char* text : {"2147483648", "4.0", "1e3", "", "-", "12a", "0x10"}) {
        EXPECT_EQ(invariant.ParseInt(text), std::nullopt) << text;
    }
    EXPECT_EQ(invariant.ParseFloat(" 1.5 "), 1.5f);
    EXPECT_EQ(invariant.ParseFloat("-2.5e2"), -250.0f);
    EXPECT_EQ(invariant.ParseFloat("1,000.5"), 1000.5f);
    for (const char* text : {"1e400", "inf", "nan", "1.5x", "", "."}) {
        EXPECT_EQ(invariant.ParseFloat(text), std::nullopt) << text;
    }
    EXPECT_EQ(invariant.FormatNumber(7.0), "7");
    EXPECT_EQ(invariant.FormatNumber(0.1), "0.1");
    const CommaCulture comma;
    EXPECT_EQ(comma.ParseFloat("1.000,5"), 1000.5f);
    EXPECT_EQ(comma.ParseFloat("1.5"), 15.0f);  // the point groups digits there
    EXPECT_EQ(comma.FormatNumber(2.5), "2,5");
}

}  // namespace
}  // namespace engine
