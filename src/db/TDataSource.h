#pragma once
// The link between a table and the controls that show it. A control owns a
// TDataLink and hears through it every move of the table's current row and
// every change of its data, whichever window the control and the table are in.
//
// A link may name its data source before the source exists: the sizing window
// is created before the windows that own the tables, and its bound controls
// connect when those windows create their data sources.

#include <functional>
#include <string>
#include <vector>

#include "db/TTable.h"
#include "ui/Component.h"

namespace duvo {

class TDataLink;

// A component of the window that owns the table. Links find it by the window's
// name and its own, "Form6.DataSource1"; without an owner (or an owner without
// a name) its own name is the whole name, and an empty name registers nothing.
class TDataSource : public TComponent {
public:
    // A whole name in use by a living source is a programming error
    // (std::logic_error).
    explicit TDataSource(TComponent* owner = nullptr, std::string name = {});
    ~TDataSource() override;

    // The name links find it by.
    const std::string& QualifiedName() const { return qualifiedName_; }
    TTable* DataSet() const { return table_; }
    void SetDataSet(TTable* table);

private:
    friend class TDataLink;
    friend class TTable;

    void attach(TDataLink* link);
    void detach(TDataLink* link);
    bool holds(const TDataLink* link) const;
    // Every bound link hears; the first failure goes to the caller at the end.
    void tellLinks(const std::function<void(TDataLink*)>& tell);
    void release();

    std::string qualifiedName_;
    TTable* table_ = nullptr;
    std::vector<TDataLink*> links_;
};

// What a control implements to follow a data source. Every hook runs after
// the table has finished its operation, so the table may be read there.
class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    // Binds to this source now; nullptr unbinds.
    void setDataSource(TDataSource* source);
    // Binds to the source of that name now, or as soon as it is created; a
    // source that goes away leaves the link waiting for the name again.
    void setDataSourceName(const std::string& name);

    TDataSource* DataSource() const { return source_; }
    // The bound table, or nullptr.
    TTable* DataSet() const { return source_ ? source_->DataSet() : nullptr; }
    // Bound to a table that is open.
    bool Active() const;

protected:
    // The link was bound or unbound, or its table opened or closed: every
    // field pointer taken before is void.
    virtual void activeChanged() {}
    // The current row is another row.
    virtual void rowMoved() {}
    // Data changed: `field` of the current row was written, or, when it is
    // nullptr, any data of the table (a post, a cancel, a delete, a refresh).
    virtual void dataChanged(const TField* field) { (void)field; }
    // The table went into or out of edit or insert mode.
    virtual void stateChanged() {}
    // The table is about to post or leave the row: a control that holds a
    // typed value not yet in its field writes it now. A failure stops the post.
    virtual void updateData() {}

private:
    friend class TDataSource;
    friend class TTable;

    void deliver(DataEvent event, const TField* field);
    void unbind();
    void bind(TDataSource* source);

    TDataSource* source_ = nullptr;
    std::string sourceName_;
};

}  // namespace duvo
