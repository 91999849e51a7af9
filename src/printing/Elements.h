#ifndef QUARIX_PRINTING_ELEMENTS_H
#define QUARIX_PRINTING_ELEMENTS_H

#include "printing/ContentBlock.h"

#include <QObject>
#include <QString>

#include <string>
#include <vector>

namespace zeb::interface {
class Project;
}

namespace zeb::printing {

// The sections that every report shares: the project block and the picture
// sections. The class name is the translation context of their texts; a
// builder makes one on the stack for its section calls. Each image group
// (one boundary's plots, one drawing, one view) becomes a block of its own,
// the section's heading in the first, so that pagination never divides a
// group and a heading stays with its first picture.
//
// Texts from data objects and the settings are HTML-escaped where they are
// inserted, so that markup in a project file cannot make the page document
// load anything; labels, captions and image sources from the pages are
// written as they stand.
class Elements : public QObject
{
    Q_OBJECT

public:
    using Texts = std::vector<std::vector<QString>>;

    // One table block: project name, remark, the user from the settings,
    // product and design case. project must not be null.
    void addProject(BlockList& blocks, const interface::Project* project) const;
    // Per entry (caption, shear-force image, moment image) one block: the
    // moment plot under "Moment" before the shear-force plot under
    // "Querkraft", both 370 pixels wide.
    void addReactionPlots(BlockList& blocks, const Texts& plots) const;
    // Per entry (caption, image) one block with the image at width; an entry
    // without caption (the legend) joins the block before it.
    void addArrangements(BlockList& blocks, const Texts& arrangements, int width) const;
    // One block per view with an image; a width below 1 prints as 300.
    // Texts are UTF-8.
    void addViews(BlockList& blocks, const std::string& caption1, int width1, const std::string& image1,
        const std::string& remark1, const std::string& caption2, int width2, const std::string& image2,
        const std::string& remark2) const;
};

} // namespace zeb::printing

#endif
