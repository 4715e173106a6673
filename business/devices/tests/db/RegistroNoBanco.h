#pragma once

#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "VOSistema.h"
#include "Currency.h"
#include "EnumeracoesECF.h"

#include <QDateTime>
#include <vector>

namespace db {
class Esquema;
}

namespace teste {

// One row of the printer's emitted-document log as a driver wrote it; the
// issue day is stored without its time.
struct DocumentoRegistrado {
    QDateTime Dt_Emissao;
    int32_t No_COO = 0;
    int32_t No_ContadorGNF = 0;
    int32_t No_ContadorGRG = 0;
    int32_t No_ContadorCDC = 0;
    TipoDocumentoEcfEnum No_TipoDocumento = IndefinidoEnum;
    QDateTime Dt_Inicio;
    QDateTime Dt_Fim;
    bool Ic_Sangria = false;
    bool Ic_Suprimento = false;
    Currency Vl_Documento;
};

// The rows of the station's printer log, in the order they were written,
// read inside a connection bracket of their own.
std::vector<DocumentoRegistrado> documentosRegistrados(BOSistema& sistema);

// A fresh database of the engine under test with the system's tables, the
// system object pointed at it as station 1 of user company 1, and that
// printer registered; no connection is held, so the fake clock may jump.
class RegistroNoBanco {
public:
    explicit RegistroNoBanco(BOSistema& sistema);
    ~RegistroNoBanco();
    RegistroNoBanco(const RegistroNoBanco&) = delete;
    RegistroNoBanco& operator=(const RegistroNoBanco&) = delete;

    bool disponivel() const { return m_banco.disponivel(); }
    std::vector<DocumentoRegistrado> documentos() { return documentosRegistrados(m_sistema); }
    // A statement in a connection bracket of its own.
    void executar(const QString& sql);

private:
    BancoDeTeste m_banco;
    BOSistema& m_sistema;
    const db::Esquema* m_esquemaAnterior = nullptr;
};

}  // namespace teste
