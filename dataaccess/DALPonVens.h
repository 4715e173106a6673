#pragma once

#include <memory>

class VOSistema;
namespace db {
class Recordset;
}

// Every sale point of the user company at once.
class DALPonVens {
public:
    DALPonVens();
    ~DALPonVens();
    DALPonVens(const DALPonVens&) = delete;
    DALPonVens& operator=(const DALPonVens&) = delete;

    VOSistema* ObVOSistema() const { return m_sistema; }
    // Not owned; must be set before ConsultarTodasRs.
    void setObVOSistema(VOSistema* sistema) { m_sistema = sistema; }

    // The sale points of the system record's user company by code, open on
    // the connection the caller holds, with the settings' cursor and lock
    // types. Held until the next call or the object's end.
    db::Recordset& ConsultarTodasRs();

private:
    VOSistema* m_sistema = nullptr;
    std::unique_ptr<db::Recordset> m_rs;
};
