/*
 * Declares five boolean drawing options as Qt properties that can be bound to and kept in a
 * QSettings store. The setters report changes one by one through the property's signal, while load
 * and save exchange the whole set with a store that the caller passes in.
 */
#ifndef QUARIX_SETTINGS_DRAWINGS_H
#define QUARIX_SETTINGS_DRAWINGS_H

#include <QObject>

// A forward declaration is enough, because the store is only taken by reference.
class QSettings;

namespace zeb::settings {

// What the plan and section drawings label.
class Drawings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool separateMeasureLine READ separateMeasureLine WRITE setSeparateMeasureLine NOTIFY
                   separateMeasureLineChanged)
    Q_PROPERTY(bool offsetIntervalLabels READ offsetIntervalLabels WRITE setOffsetIntervalLabels NOTIFY
                   offsetIntervalLabelsChanged)
    Q_PROPERTY(bool showIntervalLabels READ showIntervalLabels WRITE setShowIntervalLabels NOTIFY
                   showIntervalLabelsChanged)
    Q_PROPERTY(bool showRepeats READ showRepeats WRITE setShowRepeats NOTIFY showRepeatsChanged)
    Q_PROPERTY(bool showRibDistances READ showRibDistances WRITE setShowRibDistances NOTIFY showRibDistancesChanged)

public:
    // Starts from the defaults, so the object can be read before load.
    explicit Drawings(QObject* parent = nullptr);

    bool separateMeasureLine() const;
    bool offsetIntervalLabels() const;
    bool showIntervalLabels() const;
    bool showRepeats() const;
    bool showRibDistances() const;
    void setSeparateMeasureLine(bool value);
    void setOffsetIntervalLabels(bool value);
    void setShowIntervalLabels(bool value);
    void setShowRepeats(bool value);
    void setShowRibDistances(bool value);

    // A key missing from the store gives the default, not the value held before the call.
    void load(QSettings& store);
    // Writes defaults too, so changing a built-in default later does not affect a store that has
    // been saved once.
    void save(QSettings& store) const;
    // Back to the defaults; emits every signal.
    void reset();

signals:
    void separateMeasureLineChanged(bool separateMeasureLine);
    void offsetIntervalLabelsChanged(bool offsetIntervalLabels);
    void showIntervalLabelsChanged(bool showIntervalLabels);
    void showRepeatsChanged(bool showRepeats);
    void showRibDistancesChanged(bool showRibDistances);

private:
    void assignDefaults();

    // These have no initialisers: a new option also needs its line in assignDefaults, load, save
    // and reset.
    bool m_separateMeasureLine;
    bool m_offsetIntervalLabels;
    bool m_showIntervalLabels;
    bool m_showRepeats;
    bool m_showRibDistances;
};

} // namespace zeb::settings

#endif
