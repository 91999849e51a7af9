#ifndef QUARIX_TESTS_PROJECTFILE_SIGNALLOG_H
#define QUARIX_TESTS_PROJECTFILE_SIGNALLOG_H

#include <QMetaMethod>
#include <QObject>
#include <QStringList>

// Records the names of the signals a data object emits, in their order; the
// signals of QObject itself are left out.
class SignalLog : public QObject
{
    Q_OBJECT

public:
    explicit SignalLog(QObject* watched)
    {
        const QMetaObject* watchedType = watched->metaObject();
        const QMetaMethod record = metaObject()->method(metaObject()->indexOfSlot("record()"));
        for (int i = QObject::staticMetaObject.methodCount(); i < watchedType->methodCount(); ++i) {
            if (watchedType->method(i).methodType() == QMetaMethod::Signal)
                connect(watched, watchedType->method(i), this, record);
        }
    }

    QStringList names;

public slots:
    void record() { names.append(QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name())); }
};

#endif
