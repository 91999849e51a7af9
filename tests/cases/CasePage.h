#ifndef QUARIX_TESTS_CASES_CASEPAGE_H
#define QUARIX_TESTS_CASES_CASEPAGE_H

#include "cases/KonsoleData.h"
#include "cases/KragData.h"
#include "design/ConnectorListModel.h"
#include "model/ConnectorSettings.h"
#include "model/Material.h"

// The bracket page starts its case at 300 x 1200 mm, the line-load page
// with the connector's plate thickness of 160 mm; the parapet starts as its
// class does.
inline void startAsItsPage(zeb::interface::KonsoleData& data)
{
    data.setWidth(300);
    data.setHeight(1200);
}

inline void startAsItsPage(zeb::interface::KragData& data)
{
    data.setPlateThickness(160);
}

template <typename Case>
void startAsItsPage(Case&)
{
}

// The objects a section-force page gives its case: concrete C20/25 and
// reinforcing steel B 500 (design values), a connector of rib height 110 mm
// in 80 mm insulation without fire protection.
template <typename Case>
struct CasePage
{
    CasePage()
    {
        material.setConcreteType("C20/25");
        material.setYieldStressConcrete(0.85 * 20.0 / 1.5);
        material.setAvgTensileStrengthConcrete(2.2);
        material.setSteelType("B 500");
        material.setYieldStressSteel(500.0 / 1.15);
        settings.setThickness(80);
        settings.setProfileDist(110);
        settings.setHeight(160);
        settings.setType("D");
        data.setModel(&model);
        data.setConnectorSettings(&settings);
        data.setMaterial(&material);
        startAsItsPage(data);
    }

    zeb::interface::ConnectorListModel model;
    zeb::interface::ConnectorSettings settings;
    zeb::interface::Material material;
    Case data;
};

#endif
