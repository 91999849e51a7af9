/*
 * Checks the quoted form of a text, written between double quotes and read back. A failed read
 * does not throw: it writes a message to the error stream, sets the fail state of the input and
 * keeps the old text. The last test shows the Properties binder turning that failed input into an
 * exception.
 */
#include "paramformat/ParameterString.h"

#include "CerrCapture.h"
#include "paramformat/Properties.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

using mrbase::io::cmdl::ParameterString;
using mrbase::io::cmdl::Properties;

namespace {

const std::string beginError = "ParameterString::read error: Expect the begin symbol for string here\n";
const std::string endError = "ParameterString::read error: Expect the end symbol for string here\n";

TEST(ParameterString, TextsReadBackExactlyAsWritten)
{
    for (const std::string text : {"", "Haus am See", "# not a comment", "C:\\Projekte\\x", "two\nlines",
                                   "\ttab ", "Außeneckbalkon"}) {
        std::ostringstream out;
        ParameterString(text).write(out);
        // Backslashes, tabs and line ends are written as they are, without escapes, so the text
        // read back is whatever stands between the quotes.
        EXPECT_EQ(out.str(), '"' + text + '"');

        // Starts with another text so that reading "" shows that the old one is really replaced.
        ParameterString read("old");
        std::istringstream in(out.str());
        read.read(in);
        EXPECT_FALSE(in.fail());
        EXPECT_EQ(read.text, text);
    }
}

TEST(ParameterString, LeadingWhitespaceAndLineEndsAreSkipped)
{
    ParameterString read;
    std::istringstream in(" \n\t\"x\" rest");
    read.read(in);
    EXPECT_EQ(read.text, "x");
    // Reading stops right after the closing quote and leaves the blank to the next reader.
    EXPECT_EQ(in.get(), ' ');
}

TEST(ParameterString, MissingOpeningQuoteFailsTheStreamAndKeepsTheText)
{
    CerrCapture errors;
    ParameterString read("old");
    std::istringstream in("  word\"");
    read.read(in);
    EXPECT_EQ(errors.text(), beginError);
    EXPECT_EQ(read.text, "old");
    EXPECT_TRUE(in.fail());
}

TEST(ParameterString, UnterminatedTextFailsTheStreamAndKeepsTheText)
{
    CerrCapture errors;
    ParameterString read("old");
    // Neither the hash nor the line end closes the text, so the search for the closing quote runs
    // to the end of the input.
    std::istringstream in("\"open # text\n");
    read.read(in);
    EXPECT_EQ(errors.text(), endError);
    EXPECT_EQ(read.text, "old");
    EXPECT_TRUE(in.fail());
}

TEST(ParameterString, UnterminatedTextMakesTheBinderThrow)
{
    CerrCapture errors;
    ParameterString name("old");
    Properties properties;
    properties.add("projectName", &name);
    std::istringstream in("projectName \"Haus\n");
    std::ostringstream report;
    try {
        properties.read(in, report);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Failed to read object from stream");
    }
    // The string reader reports first what is wrong, then the binder adds the key concerned; the
    // exception itself names neither.
    EXPECT_EQ(errors.text(), endError + "(WW) The value of 'projectName' cannot be read\n");
    EXPECT_EQ(name.text, "old");
}

} // namespace
