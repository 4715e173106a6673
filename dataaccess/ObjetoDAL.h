#pragma once

#include <QStringList>

class ObjetoValor;
class VOSistema;

// What the row routines of DALModulo ask of a data-access object: its system
// record, its record, and the table's generated-key fields.
class ObjetoDAL {
public:
    virtual ~ObjetoDAL() = default;

    // The system record; 91 when none was handed in.
    virtual VOSistema& ObVOSistema() const = 0;
    virtual ObjetoValor& ObVO() const = 0;
    // Whether the table has fields whose values the system generates, and
    // their names in order.
    virtual bool temCampoSequencial() const = 0;
    virtual QStringList nomeCamposSequencial() const = 0;

protected:
    ObjetoDAL() = default;
    ObjetoDAL(const ObjetoDAL&) = default;
    ObjetoDAL& operator=(const ObjetoDAL&) = default;
};
