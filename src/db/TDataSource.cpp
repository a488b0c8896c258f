#include "db/TDataSource.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <stdexcept>

namespace duvo {

namespace {

// Data sources by name, and the links that wait for a name not yet taken.
struct Directory {
    std::map<std::string, TDataSource*> sources;
    std::vector<TDataLink*> waiting;
};

// Never destroyed: links in windows that outlive static destruction still
// leave it on their way out.
Directory& directory() {
    static Directory* d = new Directory;
    return *d;
}

void stopWaiting(TDataLink* link) {
    auto& waiting = directory().waiting;
    waiting.erase(std::remove(waiting.begin(), waiting.end(), link), waiting.end());
}

std::string qualify(const TComponent* owner, const std::string& name) {
    if (name.empty() || !owner || owner->Name().empty()) {
        return name;
    }
    return owner->Name() + "." + name;
}

}  // namespace

TDataSource::TDataSource(TComponent* owner, std::string name)
    : TComponent(owner, name), qualifiedName_(qualify(owner, name)) {
    if (qualifiedName_.empty()) {
        return;
    }
    Directory& d = directory();
    if (!d.sources.emplace(qualifiedName_, this).second) {
        throw std::logic_error("a data source named \"" + qualifiedName_ + "\" exists already");
    }
    std::vector<TDataLink*> ready;
    for (TDataLink* link : d.waiting) {
        if (link->sourceName_ == qualifiedName_) {
            ready.push_back(link);
        }
    }
    for (TDataLink* link : ready) {
        stopWaiting(link);
        link->source_ = this;
        links_.push_back(link);
    }
    try {
        tellLinks([](TDataLink* link) { link->activeChanged(); });
    } catch (...) {
        release();
        throw;
    }
}

TDataSource::~TDataSource() {
    release();
}

void TDataSource::release() {
    if (!qualifiedName_.empty()) {
        auto& sources = directory().sources;
        auto found = sources.find(qualifiedName_);
        if (found != sources.end() && found->second == this) {
            sources.erase(found);
        }
    }
    if (table_) {
        auto& sources = table_->sources_;
        sources.erase(std::remove(sources.begin(), sources.end(), this), sources.end());
        table_ = nullptr;
    }
    std::vector<TDataLink*> links = std::move(links_);
    links_.clear();
    for (TDataLink* link : links) {
        link->source_ = nullptr;
        if (!link->sourceName_.empty()) {
            directory().waiting.push_back(link);
        }
    }
    for (TDataLink* link : links) {
        try {
            link->activeChanged();
        } catch (...) {
            // The source is gone either way; a control cannot keep it.
        }
    }
}

void TDataSource::tellLinks(const std::function<void(TDataLink*)>& tell) {
    std::exception_ptr failure;
    for (TDataLink* link : std::vector<TDataLink*>(links_)) {
        if (!holds(link)) {
            continue;
        }
        try {
            tell(link);
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void TDataSource::SetDataSet(TTable* table) {
    if (table == table_) {
        return;
    }
    if (table_) {
        auto& sources = table_->sources_;
        sources.erase(std::remove(sources.begin(), sources.end(), this), sources.end());
    }
    table_ = table;
    if (table_) {
        table_->sources_.push_back(this);
    }
    tellLinks([](TDataLink* link) { link->activeChanged(); });
}

void TDataSource::attach(TDataLink* link) {
    links_.push_back(link);
}

void TDataSource::detach(TDataLink* link) {
    links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
}

bool TDataSource::holds(const TDataLink* link) const {
    return std::find(links_.begin(), links_.end(), link) != links_.end();
}

TDataLink::~TDataLink() {
    if (source_) {
        source_->detach(this);
    }
    stopWaiting(this);
}

bool TDataLink::Active() const {
    TTable* table = DataSet();
    return table && table->Active();
}

void TDataLink::unbind() {
    if (source_) {
        source_->detach(this);
        source_ = nullptr;
    }
    stopWaiting(this);
}

void TDataLink::bind(TDataSource* source) {
    source_ = source;
    if (source_) {
        source_->attach(this);
    }
    activeChanged();
}

void TDataLink::setDataSource(TDataSource* source) {
    unbind();
    sourceName_.clear();
    bind(source);
}

void TDataLink::setDataSourceName(const std::string& name) {
    unbind();
    sourceName_ = name;
    auto& sources = directory().sources;
    auto found = sources.find(name);
    if (found != sources.end()) {
        bind(found->second);
        return;
    }
    if (!name.empty()) {
        directory().waiting.push_back(this);
    }
    activeChanged();
}

void TDataLink::deliver(DataEvent event, const TField* field) {
    switch (event) {
        case DataEvent::activeChanged:
            activeChanged();
            break;
        case DataEvent::rowMoved:
            rowMoved();
            break;
        case DataEvent::dataChanged:
            dataChanged(field);
            break;
        case DataEvent::stateChanged:
            stateChanged();
            break;
        case DataEvent::updateData:
            updateData();
            break;
    }
}

}  // namespace duvo
