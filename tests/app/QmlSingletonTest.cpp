#include "app/QmlRegistration.h"
#include "model/ConnectorName.h"
#include "model/Constants.h"
#include "model/Symbols.h"
#include "model/TextModules.h"
#include "sections/Units.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace zeb::interface {
namespace {

class QmlSingletons : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "model_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            static QCoreApplication application(argc, argv);
        QString log;
        app::registerQmlTypes(log);
        app::registerQmlSingletons(log);
    }

    // Evaluates a QML object that reads the singletons and hands back what it saw.
    static std::unique_ptr<QObject> load(QQmlEngine& engine)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.12\n"
                          "import MORVANE.Backend 1.0\n"
                          "QtObject {\n"
                          "  property QtObject units: Units\n"
                          "  property QtObject constants: Constants\n"
                          "  property string lengthName: Units.length.name\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }
};

// The engine hands out the accessors' objects and leaves them alive when it
// ends, so C++ keeps valid pointers and a later engine gets the same objects.
TEST_F(QmlSingletons, sameObjectsAndTheyOutliveTheEngine)
{
    for (int run = 0; run < 2; ++run) {
        auto engine = std::make_unique<QQmlEngine>();
        std::unique_ptr<QObject> object = load(*engine);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->property("units").value<QObject*>(), Units::instance());
        EXPECT_EQ(object->property("constants").value<QObject*>(), Constants::instance());
        EXPECT_EQ(object->property("lengthName").toString(), QStringLiteral("mm"));
        object.reset();
        engine.reset();
        EXPECT_EQ(Units::instance()->length.name, QStringLiteral("mm"));
        EXPECT_EQ(Constants::instance()->plate.expansionJointDistance(), 12000);
    }
}

// Nothing in C++ holds a naming object: every engine gets its own and deletes
// it when it ends. The remark texts are the accessor's and outlive the engine.
TEST_F(QmlSingletons, namingObjectPerEngineTextsShared)
{
    const char* source = "import QtQml 2.12\n"
                         "import MORVANE.Backend 1.0\n"
                         "QtObject {\n"
                         "  property QtObject names: ConnectorName\n"
                         "  property QtObject texts: TextModules\n"
                         "}\n";
    for (int run = 0; run < 2; ++run) {
        auto engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(engine.get());
        component.setData(source, QUrl());
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
        QPointer<QObject> names = object->property("names").value<QObject*>();
        ASSERT_TRUE(names);
        EXPECT_TRUE(qobject_cast<ConnectorName*>(names));
        EXPECT_EQ(object->property("texts").value<QObject*>(), TextModules::instance());
        object.reset();
        engine.reset();
        EXPECT_TRUE(names.isNull());
        EXPECT_FALSE(TextModules::instance()->defaultNorm.isEmpty());
    }
}

// One engine asks each provider once: two reads of a singleton are one
// object, while each declaration of a type makes an object of its own.
TEST_F(QmlSingletons, singletonsOncePerEngineTypesPerDeclaration)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.12\n"
                      "import MORVANE.Backend 1.0\n"
                      "QtObject {\n"
                      "  property QtObject names1: ConnectorName\n"
                      "  property QtObject names2: ConnectorName\n"
                      "  property QtObject symbols: Symbols\n"
                      "  property string rho: Symbols.specificWeight\n"
                      "  property QtObject first: Calculator {}\n"
                      "  property QtObject second: Calculator {}\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("names1").value<QObject*>(), object->property("names2").value<QObject*>());
    EXPECT_EQ(object->property("symbols").value<QObject*>(), Symbols::instance());
    EXPECT_EQ(object->property("rho").toString(), QStringLiteral("&#961;"));
    QObject* first = object->property("first").value<QObject*>();
    QObject* second = object->property("second").value<QObject*>();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent(), object.get());
    EXPECT_EQ(second->parent(), object.get());
}

} // namespace
} // namespace zeb::interface
