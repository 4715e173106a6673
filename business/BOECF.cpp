#include "BOECF.h"

#include "BOSistema.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "Recordset.h"

BOECF::BOECF() : BO("BOECF") {}

void BOECF::setObBOSistema(BOSistema* sistema)
{
    BOBase::setObBOSistema(sistema);
    m_registro60Mestre.setObBOSistema(sistema);
}

void BOECF::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(BO::ObVO().Vl_GTotal() == Currency(),
              QStringLiteral(") É obrigatório informar o valor do Grande Total do ECF"));
}

BOECFRegistro60Mestre& BOECF::ObBOECFRegistro60Mestre(const QDateTime& Dt_Movimento)
{
    AtualizarECFRegistro60Mestre(Dt_Movimento);
    return m_registro60Mestre;
}

BOECFRegistro60Mestre& BOECF::ObBOECFRegistro60MestreUltimoMovimento()
{
    return ObBOECFRegistro60Mestre(DataUltimoMovimento());
}

void BOECF::AtualizarECFRegistro60Mestre(const QDateTime& Dt_Movimento)
{
    naConexao("AtualizarECFRegistro60Mestre", [&] {
        m_registro60Mestre.setObBOSistema(ObBOSistema());
        VOECFRegistro60Mestre& mestre = m_registro60Mestre.ObVO();
        mestre.Default();
        mestre.Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
        mestre.No_Impressora = ObVO().No_Impressora;
        mestre.Dt_Movimento = Dt_Movimento;
        try {
            m_registro60Mestre.Consultar(true);
        } catch (const Erro& e) {
            // A day without its master row leaves the held record empty.
            const int32_t n = e.numero();
            if (n != ErroNumero::Validacao && n != ErroNumero::ChaveNaoInformada &&
                n != ErroNumero::RegistroNaoEncontrado)
                throw;
            mestre.Default();
        }
    });
}

void BOECF::AtualizarValorGT(const Currency& Vl_GTotal)
{
    protegido("AtualizarValorGT", [&] {
        if (Vl_GTotal == Currency())
            throw Erro(ErroNumero::RegraDeNegocio,
                       QStringLiteral("Não é permitido atualizar o valor do grande total do ECF para zero."),
                       QStringLiteral("BOECF.AtualizarValorGT"));
        abrirConexao("AtualizarValorGT");
        dal().AtualizarValorGT(Vl_GTotal);
        fecharConexao("AtualizarValorGT");
    });
}

QDateTime BOECF::Dt_UltimaAberturaDia()
{
    return naConexao("Dt_UltimaAberturaDia", [&] { return dal().Dt_UltimaAberturaDia(); });
}

void BOECF::GravarAberturaDoDia(const QDateTime& momento)
{
    naConexao("GravarAberturaDoDia", [&] { dal().GravarAberturaDoDia(momento); });
}

Currency BOECF::ObterGTotalDeCupons()
{
    return naConexao("ObterGTotalDeCupons", [&] { return dal().ObterGTotalDeCupons(); });
}

db::Recordset BOECF::Rs_VolumeCombustiveisVendidos(const QDateTime& Dt_Emissao)
{
    return naConexao("Rs_VolumeCombustiveisVendidos", [&] { return dal().Rs_VolumeCombustiveisVendidos(Dt_Emissao); });
}

QDateTime BOECF::DataUltimoMovimento()
{
    return naConexao("DataUltimoMovimento", [&] { return dal().DataUltimoMovimento(); });
}

db::Recordset BOECF::Rs_Registro60Analitico(const QDateTime& Dt_Movimento)
{
    return naConexao("Rs_Registro60Analitico", [&] { return dal().Rs_Registro60Analitico(Dt_Movimento); });
}

db::Recordset BOECF::Rs_Registro60Mestre(const QDateTime& Dt_Movimento)
{
    return naConexao("Rs_Registro60Mestre", [&] { return dal().Rs_Registro60Mestre(Dt_Movimento); });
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
    return naConexao("rsIdentificacaoECF", [&] {
        return dal().rsIdentificacaoECF(Ds_TipoECF, Ds_MarcaECF, Ds_ModeloECF, Ds_VersaoSoftwareBasicoECF);
    });
}

QString BOECF::Cd_IdentificacaoECF(const QString& Ds_TipoECF, const QString& Ds_MarcaECF,
                                   const QString& Ds_ModeloECF, const QString& Ds_VersaoSoftwareBasicoECF)
{
    return protegido("Cd_IdentificacaoECF", [&] {
        abrirConexao("Cd_IdentificacaoECF");
        db::Recordset rs = rsIdentificacaoECF(Ds_TipoECF, Ds_MarcaECF, Ds_ModeloECF, Ds_VersaoSoftwareBasicoECF);
        fecharConexao("Cd_IdentificacaoECF");
        if (rs.BOF() && rs.Eof())
            throw Erro(ErroNumero::RegraDeNegocio,
                       QStringLiteral("Não localizado identificação do ECF, Tipo:'%1' Marca:'%2', Modelo:'%3', "
                                      "Versão Software Básico:'%4' na tabela: 'IdentificacaoECF'")
                           .arg(Ds_TipoECF.trimmed(), Ds_MarcaECF.trimmed(), Ds_ModeloECF.trimmed(),
                                Ds_VersaoSoftwareBasicoECF),
                       QStringLiteral("BOECF.Cd_IdentificacaoECF"));
        const auto doisDigitos = [&](const char* campo) {
            return QStringLiteral("%1").arg(rs.valor(QLatin1String(campo)).paraLong(), 2, 10, QLatin1Char('0'));
        };
        return doisDigitos("Cd_MarcaECF") + doisDigitos("Cd_Modelo") + doisDigitos("Cd_Versao");
    });
}

db::Recordset BOECF::rsRecebimentosPorPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    return naConexao("rsRecebimentosPorPeriodo", [&] { return dal().rsRecebimentosPorPeriodo(Dt_Inicial, Dt_Final); });
}
