/*
 * Computes how much room rows, columns and grids need and where each child goes. ContentSize and
 * Arrange share the same arithmetic, so a group sized to its content holds its children exactly; a
 * change to one must be matched in the other. Slots come out in the order of the child sizes, one
 * for each, and callers pair them up by index. Y grows upwards, so lines are stacked by
 * subtracting.
 */
#include "engine/content/fields.h"
#include "engine/ui/layout.h"

namespace Engine {

void LayoutGroup::Describe(Fields& fields) {
    if (const DataNode* given = fields.Take("padding")) {
        if (given->IsScalar()) {
            float all = 0;
            Read(*given, all, fields.Context());
            padding = Vec4(all);
        } else {
            Read(*given, padding, fields.Context());
        }
    }
    fields("alignment", alignment);
    fields.Enum("fit", fit, {{"None", Fit::None}, {"Width", Fit::Width}, {"Height", Fit::Height}, {"Both", Fit::Both}});
}

// `content` includes the padding, which is taken off both sides before comparing. Width 200,
// padding 10 left and right, content 120: inner is 180, slack is 180 - 100 = 80, and centring
// starts the block at 10 + 40 = 50 from the left. Slack is negative when the content is too big,
// and a centred block then overflows both ways.
Vec2 LayoutGroup::AlignedTopLeft(const Rect& area, Vec2 content) const {
    const Vec2 inner = area.Size() - Vec2(padding.x + padding.z, padding.y + padding.w);
    const Vec2 slack = inner - (content - Vec2(padding.x + padding.z, padding.y + padding.w));
    return {area.min.x + padding.x + slack.x * alignment.x, area.max.y - padding.w - slack.y * (1 - alignment.y)};
}

void RowLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
}

// Sums along the axis and takes the largest across it, so one body serves rows and columns. In a
// row, children of 50x20 and 30x40 with spacing 10 need 90x40.
Vec2 RowLayout::ContentSize(const std::vector<Vec2>& childSizes, float /*width*/) const {
    Vec2 content(0);
    for (const Vec2& child : childSizes) {
        content[axis] += child[axis];
        content[1 - axis] = std::max(content[1 - axis], child[1 - axis]);
    }
    // The count is unsigned, so without the check an empty list would wrap round to a huge number
    // of gaps.
    if (!childSizes.empty()) content[axis] += spacing * static_cast<float>(childSizes.size() - 1);
    return content + Vec2(padding.x + padding.z, padding.y + padding.w);
}

void RowLayout::Arrange(const Rect& area, const std::vector<Vec2>& childSizes, std::vector<Rect>& slots) const {
    const Vec2 content = ContentSize(childSizes, area.Size().x);
    const Vec2 topLeft = AlignedTopLeft(area, content);
    // The line is as thick as its thickest child, without padding; thinner children are aligned
    // within that, not within the whole area.
    const float crossSpan = content[1 - axis] - (axis == 0 ? padding.y + padding.w : padding.x + padding.z);
    slots.clear();
    float along = 0;
    for (const Vec2& child : childSizes) {
        // Along a row x grows; down a column y falls. Across, each child takes the alignment within the line.
        const float crossSlack = crossSpan - child[1 - axis];
        Vec2 corner = axis == 0 ? Vec2(topLeft.x + along, topLeft.y - crossSlack * (1 - alignment.y))
                                : Vec2(topLeft.x + crossSlack * alignment.x, topLeft.y - along);
        // `corner` is the top left, whereas a Rect holds its bottom left and top right.
        slots.push_back({{corner.x, corner.y - child.y}, {corner.x + child.x, corner.y}});
        along += child[axis] + spacing;
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("columns", columns);
    fields.Check(columns >= 0, "columns", "must be 0 or more");
}

int GridLayout::ColumnsFor(float width, size_t count) const {
    if (columns > 0) return columns;
    // A width that follows the content cannot decide the column count, so everything goes in one
    // row.
    if (fit == Fit::Width || fit == Fit::Both) return std::max<int>(1, static_cast<int>(count));
    // The last column has no gap after it, so one spacing is added back: width 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3 columns.
    const float inner = width - padding.x - padding.z + spacing.x;
    return std::max(1, static_cast<int>(inner / std::max(cellSize.x + spacing.x, 1e-3f)));
}

Vec2 GridLayout::ContentSize(const std::vector<Vec2>& childSizes, float width) const {
    const int count = static_cast<int>(childSizes.size());
    const int across = ColumnsFor(width, childSizes.size());
    // Rows round up: 7 children in 3 columns take 3 rows. No children give 0 cells, and the gaps
    // below are clamped at 0, leaving the padding alone.
    const Vec2 cells(std::min(across, count), count == 0 ? 0 : (count + across - 1) / across);
    return cells * cellSize + glm::max(cells - Vec2(1), Vec2(0)) * spacing +
           Vec2(padding.x + padding.z, padding.y + padding.w);
}

void GridLayout::Arrange(const Rect& area, const std::vector<Vec2>& childSizes, std::vector<Rect>& slots) const {
    const int across = ColumnsFor(area.Size().x, childSizes.size());
    const int count = static_cast<int>(childSizes.size());
    const Vec2 topLeft = AlignedTopLeft(area, ContentSize(childSizes, area.Size().x));
    slots.clear();
    for (int i = 0; i < count; ++i) {
        // With 3 across, child 4 is in column 1 of row 1: one step right and one step down.
        const Vec2 corner = topLeft + Vec2(i % across, -(i / across)) * (cellSize + spacing);
        slots.push_back({{corner.x, corner.y - cellSize.y}, {corner.x + cellSize.x, corner.y}});
    }
}

}  // namespace Engine
