#ifndef QUARIX_SETTINGS_IO_H
#define QUARIX_SETTINGS_IO_H

#include <QObject>

class QSettings;

namespace zeb::settings {

// Options of the project files.
class IO : public QObject
{
    Q_OBJECT
    // Whether project files are written scrambled.
    Q_PROPERTY(bool scramble READ scramble WRITE setScramble NOTIFY scrambleChanged)

public:
    explicit IO(QObject* parent = nullptr);

    bool scramble() const;
    void setScramble(bool value);

    void load(QSettings& store);
    void save(QSettings& store) const;
    // Back to scrambled files; emits the signal.
    void reset();

signals:
    void scrambleChanged(bool scramble);

private:
    bool m_scramble = true;
};

} // namespace zeb::settings

#endif
