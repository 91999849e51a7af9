#ifndef QUARIX_TESTS_QML_FAILINGTEXTFILEIO_H
#define QUARIX_TESTS_QML_FAILINGTEXTFILEIO_H

#include "projectfile/TextFileIO.h"

namespace quarix::test {

// A page's text-file object that answers for a failed save with the system's
// error number the test gives, as one on a full disk, beyond a quota or
// without permission would: the conditions a test cannot make. QML creates it
// as FailingTextFileIO of the module QuarixTest.
class FailingTextFileIO : public zeb::interface::TextFileIO
{
    Q_OBJECT
    Q_PROPERTY(int errorNumber MEMBER m_errorNumber)

public:
    explicit FailingTextFileIO(QObject* parent = nullptr)
        : TextFileIO(parent)
    {
    }

public slots:
    int writeError() const { return m_errorNumber; }

private:
    int m_errorNumber = 0;
};

} // namespace quarix::test

#endif
