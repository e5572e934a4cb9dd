#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <QList>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A folder of the archive.
struct TTreeNode {
    std::string Text{}; ///< Its name in the archive. The root has none.
    const TTreeNode* Parent = nullptr;
    QList<TTreeNode*> Children{};     ///< In the order of their names' bytes.
    std::vector<std::int32_t> Data{}; ///< The entries that lie directly in it, ascending.

    /// The number of entries in it and in all folders below it.
    int EntryCount() const;
};

struct TChildPlace {
    bool Found;
    int Index; ///< Where the child is, or where it belongs.
};

TChildPlace FindChildNode(const TTreeNode& node, std::string_view name);

/// Owns the nodes. They stay where they are while it grows.
class TFolderTree {
public:
    TTreeNode& Root() { return Nodes.front(); }

    /// The node of a path such as "a\b\", made along with those above it where they are new.
    TTreeNode& NodeFor(std::string_view path);

private:
    std::deque<TTreeNode> Nodes{1};
};

/// Shows a finished tree. It is built out of sight, so that no view has to follow its growth.
class TFolderModel : public QAbstractItemModel {
public:
    void Show(std::unique_ptr<TFolderTree> tree, const QString& rootText = {});

    const TTreeNode& Root() const { return Tree->Root(); }
    static const TTreeNode* NodeAt(const QModelIndex& index);
    QString TextOf(const TTreeNode& node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::unique_ptr<TFolderTree> Tree;
    QString RootText;
    const QIcon FolderIcon{":/pictures/folder.png"};
};
