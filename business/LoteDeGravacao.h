#pragma once

#include "VOTipoRecebimento.h"

#include <QDateTime>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

class BOSistema;

// A batch of writes of one station made in one transaction, such as a cash
// withdrawal's stamps. While it is open on a system object, what every write
// checks against is read at the first check and held to the end: the
// company's last closed day and the receipt types. Outside a batch each check
// reads them again, as another station may have changed them. Batches nest;
// a batch serves only the system object it was opened on.
class LoteDeGravacao {
public:
    explicit LoteDeGravacao(BOSistema& sistema);
    ~LoteDeGravacao();
    LoteDeGravacao(const LoteDeGravacao&) = delete;
    LoteDeGravacao& operator=(const LoteDeGravacao&) = delete;

    // The innermost batch open on `sistema` in this thread; nullptr when none.
    static LoteDeGravacao* aberto(const BOSistema& sistema);

    // What `ler` gives at the first call; a failed read holds nothing.
    const QDateTime& ultimoFechamento(const std::function<QDateTime()>& ler);
    const VOTipoRecebimento& tipoRecebimento(int32_t Cd_TipoRecebimento,
                                             const std::function<VOTipoRecebimento()>& ler);

private:
    const BOSistema* m_sistema;
    LoteDeGravacao* m_anterior;
    std::optional<QDateTime> m_ultimoFechamento;
    std::map<int32_t, VOTipoRecebimento> m_tipos;
};
