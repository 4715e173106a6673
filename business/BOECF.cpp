#include "BOECF.h"

#include "BOSistema.h"
#include "Recordset.h"

BOECF::BOECF() : BO("BOECF") {}

void BOECF::setObBOSistema(BOSistema* sistema)
{
    BOBase::setObBOSistema(sistema);
}

VOECF& BOECF::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return BO::Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
}

QString BOECF::codigoDoDocumento(TipoDocumentoEcfEnum tipo)
{
    switch (tipo) {
    case ConferenciaMesaEnum: return QStringLiteral("CM");
    case RegistroDeVendaEnum: return QStringLiteral("RV");
    case ComprovanteCreditoOuDebitoEnum: return QStringLiteral("CC");
    case ComprovanteNaoFiscalEnum: return QStringLiteral("CN");
    case ComprovanteNaoFiscalCancelamentoEnum: return QStringLiteral("NC");
    case RelatorioGerencialEnum: return QStringLiteral("RG");
    case IndefinidoEnum: break;
    }
    return {};
}

void BOECF::IncluirLogDocumentoEmitidoECF(const QDateTime& Dt_Emissao, int32_t No_COO, int32_t No_ContadorGNF,
                                          int32_t No_ContadorGRG, int32_t No_ContadorCDC,
                                          TipoDocumentoEcfEnum No_TipoDocumento, const QDateTime& Dt_Inicio,
                                          const QDateTime& Dt_Fim, bool Ic_Sangria, bool Ic_Suprimento,
                                          const Currency& Vl_Documento)
{
    protegido("IncluirLogDocumentoEmitidoECF", [&] {
        dal().IncluirLogDocumentoEmitidoECF(Dt_Emissao, No_COO, No_ContadorGNF, No_ContadorGRG, No_ContadorCDC,
                                            codigoDoDocumento(No_TipoDocumento), Dt_Inicio, Dt_Fim, Ic_Sangria,
                                            Ic_Suprimento, Vl_Documento);
    });
}

db::Recordset BOECF::rsIdentificacaoECF(const QString& Ds_TipoECF, const QString& Ds_MarcaECF,
                                        const QString& Ds_ModeloECF, const QString& Ds_VersaoSoftwareBasicoECF)
{
    const QString rotulo = QStringLiteral("BOECF.rsIdentificacaoECF");
    return protegido("rsIdentificacaoECF", [&] {
        sistema().AbrirConexao(rotulo);
        db::Recordset rs = dal().rsIdentificacaoECF(Ds_TipoECF, Ds_MarcaECF, Ds_ModeloECF, Ds_VersaoSoftwareBasicoECF);
        sistema().FecharConexao(rotulo);
        return rs;
    });
}

db::Recordset BOECF::rsRecebimentosPorPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    const QString rotulo = QStringLiteral("BOECF.rsRecebimentosPorPeriodo");
    return protegido("rsRecebimentosPorPeriodo", [&] {
        sistema().AbrirConexao(rotulo);
        db::Recordset rs = dal().rsRecebimentosPorPeriodo(Dt_Inicial, Dt_Final);
        sistema().FecharConexao(rotulo);
        return rs;
    });
}
