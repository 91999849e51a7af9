#ifndef QUARIX_ANALYSIS_LOADSITUATIONS_H
#define QUARIX_ANALYSIS_LOADSITUATIONS_H

#include "analysis/AnalysisInput.h"

#include <Eigen/Core>

#include <cstddef>
#include <vector>

namespace zeb::fem {

// The design situations of an analysis, each one factor per load case (the
// input's own loads first, then its further load cases). Everything the
// analysis returns is linear in the loads, so a situation's solution,
// loads and point reactions are the factored sums of the cases'.
class LoadSituations
{
public:
    // The input's situations; one with every load case at factor 1 when it
    // names none.
    explicit LoadSituations(const AnalysisInput& input);

    std::size_t size() const { return factors_.size(); }
    const std::vector<double>& factors(std::size_t situation) const { return factors_[situation]; }

    // The sum over the load cases c of the situation's factor times
    // caseValues(c), a vector of the same size for every case. The first case
    // is scaled rather than added to zero: one case at factor 1 gives its
    // values to the last bit.
    template <class CaseValues>
    Eigen::VectorXd combined(std::size_t situation, const CaseValues& caseValues) const
    {
        Eigen::VectorXd sum;
        combine(situation, caseValues, sum);
        return sum;
    }

    // The same into `sum`, whose storage is reused when it has the size of
    // the cases' values already.
    template <class CaseValues>
    void combine(std::size_t situation, const CaseValues& caseValues, Eigen::VectorXd& sum) const
    {
        const std::vector<double>& factors = factors_[situation];
        sum = factors[0] * caseValues(0);
        for (std::size_t c = 1; c < factors.size(); ++c) {
            sum += factors[c] * caseValues(c);
        }
    }

private:
    std::vector<std::vector<double>> factors_;
};

} // namespace zeb::fem

#endif
