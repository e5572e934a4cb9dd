/*
 * Builds the archive's folders as a tree and presents it to a Qt view. NodeFor() walks a path and
 * adds missing folders, using FindChildNode() to search the sorted children and InsertAt() to keep
 * them sorted. The model puts a node's address in each index, so nodes must not move while their
 * tree is shown.
 */
#include "app/FolderTree.h"

#include "app/Strings.h"

#include <algorithm>

namespace {

/// Moves the shorter side out of the way. Among many thousands of siblings, moving is most of the
/// work of building the tree.
void InsertAt(QList<TTreeNode*>& nodes, int index, TTreeNode* node)
{
    if (index >= nodes.size() / 2) {
        nodes.insert(index, node);
    } else {
        // To put b at index 1 of a, c, d, e, f, the list first becomes null, a, c, d, e, f.
        // Shifting its first two slots left gives a, a, c and so on, and b overwrites the second
        // a.
        nodes.prepend(nullptr);
        *std::shift_left(nodes.data(), nodes.data() + index + 1, 1) = node;
    }
}

} // namespace

int TTreeNode::EntryCount() const
{
    int count = static_cast<int>(Data.size());
    for (const TTreeNode* child : Children)
        count += child->EntryCount();
    return count;
}

TChildPlace FindChildNode(const TTreeNode& node, std::string_view name)
{
    const auto textOf = [](const TTreeNode* child) -> std::string_view { return child->Text; };
    const auto place = std::ranges::lower_bound(node.Children, name, {}, textOf);
    return {place != node.Children.end() && textOf(*place) == name,
            static_cast<int>(place - node.Children.begin())};
}

TTreeNode& TFolderTree::NodeFor(std::string_view path)
{
    TTreeNode* node = &Root();
    // "a\b\" visits a, then b. Text after the last backslash is ignored, and an empty path gives
    // the root.
    for (std::size_t end; (end = path.find('\\')) != path.npos; path.remove_prefix(end + 1)) {
        const std::string_view name = path.substr(0, end);
        const auto [found, index] = FindChildNode(*node, name);
        if (!found) {
            // Growing a deque at its end leaves the other elements in place, so the stored
            // pointers stay valid.
            Nodes.push_back({.Text = std::string(name), .Parent = node});
            InsertAt(node->Children, index, &Nodes.back());
        }
        node = node->Children[index];
    }
    return *node;
}

void TFolderModel::Show(std::unique_ptr<TFolderTree> tree, const QString& rootText)
{
    beginResetModel();
    Tree.swap(tree); // The view may still look at the old nodes while it lets go of them.
    RootText = rootText;
    endResetModel();
}

const TTreeNode* TFolderModel::NodeAt(const QModelIndex& index)
{
    return static_cast<const TTreeNode*>(index.constInternalPointer());
}

QString TFolderModel::TextOf(const TTreeNode& node) const
{
    return node.Parent ? BytesToText(node.Text) : RootText;
}

QModelIndex TFolderModel::index(int row, int column, const QModelIndex& parent) const
{
    // This asks rowCount(), which is 0 without a tree, so Root() is not reached then.
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column, parent.isValid() ? NodeAt(parent)->Children[row] : &Root());
}

QModelIndex TFolderModel::parent(const QModelIndex& child) const
{
    const TTreeNode* const node = child.isValid() ? NodeAt(child)->Parent : nullptr;
    if (!node)
        return {};
    // A node does not store its row, so it is searched for by name, which is unique among
    // siblings. The root is row 0.
    return createIndex(node->Parent ? FindChildNode(*node->Parent, node->Text).Index : 0, 0, node);
}

int TFolderModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return Tree ? 1 : 0;
    return static_cast<int>(NodeAt(parent)->Children.size());
}

QVariant TFolderModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && role == Qt::DisplayRole)
        return TextOf(*NodeAt(index));
    if (role == Qt::DecorationRole)
        return FolderIcon;
    return {};
}
