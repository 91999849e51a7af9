#ifndef QUARIX_TESTS_CASES_SAMPLECASE_H
#define QUARIX_TESTS_CASES_SAMPLECASE_H

#include "cases/CommonData.h"
#include "design/ConnectorListModel.h"
#include "model/Connector.h"
#include "paramformat/Properties.h"
#include "sections/SectionText.h"

#include <QObject>

#include <array>
#include <sstream>
#include <stdexcept>

// A small section-force case for the tests of the common base and of the
// project file: one input ("sampleSpan"), one stored result ("sampleResult",
// read only with results, which puts one connector of that many ribs into
// the model when the case is computed), and a switch that makes its reader
// fail. Like the real cases, it reads nothing without a model. Its loads
// are one force and one moment of each kind.
class SampleCase : public zeb::interface::CommonData
{
    Q_OBJECT
    Q_PROPERTY(int span READ span WRITE setSpan NOTIFY spanChanged)
    Q_PROPERTY(double result READ result WRITE setResult NOTIFY resultChanged)
    // 0 reads, 1 returns false, 2 throws std::runtime_error; a fresh copy
    // of the case fails in the same way.
    Q_PROPERTY(int failure READ failure WRITE setFailure)

public:
    enum Failure { Reads, ReturnsFalse, Throws };

    explicit SampleCase(QObject* parent = nullptr)
        : CommonData(parent)
    {
    }

    int span() const { return m_span; }
    double result() const { return m_result; }
    int failure() const { return m_failure; }
    void setSpan(int value)
    {
        if (value != m_span) {
            m_span = value;
            emit spanChanged();
        }
    }
    void setResult(double value)
    {
        if (value != m_result) {
            m_result = value;
            emit resultChanged();
        }
    }
    void setFailure(int value) { m_failure = value; }

    void writeSection(std::ostream& text) override
    {
        zeb::interface::writeSectionComment(text, "Probe");
        text << "# \n";
        mrbase::io::cmdl::Properties keys;
        addCommonProperties(keys);
        keys.add("sampleSpan", &m_span);
        keys.add("sampleResult", &m_result);
        keys.write(text, 30);
    }

    bool readSection(std::istream& text, QVersionNumber, bool withResults) override
    {
        if (m_failure == Throws)
            throw std::runtime_error("sample case cannot read");
        if (!model())
            return false;
        int span = m_span;
        double result = m_result;
        mrbase::io::cmdl::Properties keys;
        addCommonProperties(keys);
        keys.add("sampleSpan", &span);
        if (withResults)
            keys.add("sampleResult", &result);
        std::ostringstream report;
        if (m_failure == ReturnsFalse || !keys.read(text, report))
            return false;
        setSpan(span);
        setResult(result);
        model()->clear();
        if (withResults && computed()) {
            zeb::interface::Connector connector;
            connector.setRibs(static_cast<int>(result));
            model()->append(connector);
        }
        emit useDesignLoadsChanged(useDesignLoads());
        emit connUpDownChanged(connUpDown());
        emit plateWallChanged(plateWall());
        emit computedChanged();
        return true;
    }

    int analyse() override { return span() > 0 ? 1 : 0; }
    // Its one connector takes nothing from the settings.
    void relist() override {}

protected:
    double caseLoad(LoadKind kind, LoadQuantity quantity, int index) const override
    {
        return m_loads.at(kind).at(quantity + 2 * index);
    }
    void setCaseLoad(LoadKind kind, LoadQuantity quantity, int index, double value) override
    {
        m_loads.at(kind).at(quantity + 2 * index) = value;
    }

signals:
    void spanChanged();
    void resultChanged();

private:
    int m_span = 0;
    double m_result = 0.0;
    int m_failure = Reads;
    std::array<std::array<double, 2>, 3> m_loads{};
};

#endif
