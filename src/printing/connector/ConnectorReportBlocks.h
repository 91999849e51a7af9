#ifndef QUARIX_PRINTING_CONNECTOR_CONNECTORREPORTBLOCKS_H
#define QUARIX_PRINTING_CONNECTOR_CONNECTORREPORTBLOCKS_H

#include "printing/ContentBlock.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace zeb::interface {
class Connector;
}

namespace zeb::printing {

class Report;

// The steps that the line-load case, bracket and parapet reports share, in the
// order of their builds, appended to one local list. One spacer instance
// stands at every spacer position. Lives for one build.
class ConnectorReportBlocks
{
public:
    explicit ConnectorReportBlocks(const Report& report);

    // What every single-connector report needs before it is built.
    static bool isComplete(const Report& report, const void* data, const interface::Connector* connector);
    // Whether a translation replaced the Polish rib-type remark's own key.
    static bool hasPolishRemark();

    // The project block and two spacers.
    void addProject();
    void addSpacer();
    // The side view when views are on, with remark (UTF-8) under it.
    void addSideView(const std::string& remark);
    void addResults(const interface::Connector* connector, int caseNumber);
    // One block of paragraphs, texts as HTML.
    void addParagraphs(const std::vector<QString>& paragraphs);
    // A spacer and the connector's sketch when sketches are on.
    void addSketch(const interface::Connector* connector);

    BlockList& blocks() { return m_blocks; }

private:
    const Report& m_report;
    std::shared_ptr<ContentBlock> m_spacer;
    BlockList m_blocks;
};

} // namespace zeb::printing

#endif
