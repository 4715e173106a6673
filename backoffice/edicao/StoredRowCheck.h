#pragma once

#include "Variant.h"

#include <QObject>
#include <map>
#include <vector>

class BOSistema;

// For a screen that refuses to conclude over a record another computer
// changed after its search: the stored columns the screen writes, as each
// of its business objects last found them. A row read inside a transaction
// (a conclusion reading its record again) may yet be rolled back: it is
// kept beside the row held before the transaction, and the stored row may
// be any of them until the transaction ends. Committed, the last row read
// inside it is the only one held; rolled back, the row held before it is.
class StoredRowCheck : public QObject {
    Q_OBJECT
public:
    void guardar(const void* bo, std::vector<Variant> colunas, BOSistema& sistema);
    // Refuses with 0x80040660 when the row stored now is none of those
    // held; nothing to compare when the search found none or none is
    // stored now (the key may be missing: the conclusion's reading tells).
    void conferir(const void* bo, const std::vector<Variant>& agora) const;
    // The same refusal for the row of the key gone since the search found it.
    void conferirAusente(const void* bo) const;
    // The refusal itself, for a save that finds stored what its search did
    // not find.
    [[noreturn]] static void recusar();

private:
    struct Lidas {
        std::vector<Variant> guardada;
        std::vector<std::vector<Variant>> naTransacao;
    };

    void encerrada(bool gravada);
    bool encontrou(const void* bo) const;

    std::map<const void*, Lidas> m_lidas;
};
