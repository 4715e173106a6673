#pragma once

#include "EnumeracoesECF.h"

#include <QDateTime>
#include <functional>
#include <memory>

class BOSistema;
class Currency;
class VOECF;

// The printer record as a driver uses it: its key, its reading from the
// database and the log of the documents the printer emitted. The printer
// record's business object implements it, and each driver creates its own at
// birth; a test may name another maker of new records (fabrica).
class RegistroECF {
public:
    virtual ~RegistroECF() = default;

    virtual void setObBOSistema(BOSistema* sistema) = 0;
    virtual BOSistema* ObBOSistema() const = 0;
    virtual VOECF& ObVO() = 0;
    virtual VOECF& Consultar(bool Ic_Bloquear) = 0;
    virtual void IncluirLogDocumentoEmitidoECF(const QDateTime& Dt_Emissao, int32_t No_COO, int32_t No_ContadorGNF,
                                               int32_t No_ContadorGRG, int32_t No_ContadorCDC,
                                               TipoDocumentoEcfEnum No_TipoDocumento, const QDateTime& Dt_Inicio,
                                               const QDateTime& Dt_Fim, bool Ic_Sangria, bool Ic_Suprimento,
                                               const Currency& Vl_Documento) = 0;

    using Fabrica = std::function<std::shared_ptr<RegistroECF>()>;
    // The maker of new printer records; none set makes business objects.
    static Fabrica& fabrica();
    // A new record from the maker, else a new printer-record business object.
    static std::shared_ptr<RegistroECF> criar();
};
