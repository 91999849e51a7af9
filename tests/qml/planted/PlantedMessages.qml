import QtQuick 2.12
import QtTest 1.2
import QuarixTest 1.0

// Prints what no test expects, for the runner's check to refuse: a warning
// and a critical message in test functions, a warning while the file loads,
// and a warning of Qt's own list behind a prefix. It passes the messages a
// test expects and Qt's own warning of its exact text.
// fails-on-planted-messages.sh runs it.
TestCase {
    name: "PlantedMessages"

    Component.onCompleted: console.warn("planted outside any function")

    function test_aWarning() {
        console.warn("planted warning")
    }

    function test_aCriticalMessage() {
        console.error("planted critical message")
    }

    function test_aPrefixedWarningOfQtsList() {
        console.warn("planted This plugin does not support propagateSizeHints()")
    }

    function test_expectedMessages() {
        ignoreWarning("planted expected warning")
        console.warn("planted expected warning")
        ExpectedMessages.critical("planted expected critical message")
        console.error("planted expected critical message")
    }

    function test_aWarningOfQtsList() {
        console.warn("This plugin does not support propagateSizeHints()")
    }
}
