#include "NotaSaidaNoFormulario.h"

#include "BOCliente.h"
#include "BOItensNotaSaida.h"
#include "BOLogradouro.h"
#include "BOModuloTexto.h"
#include "BONotaSaida.h"
#include "BOPessoa.h"
#include "BOSistema.h"
#include "BOTipoLogradouro.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "Recordset.h"
#include "SuperficieDeImpressao.h"

QString NotaSaidaNoFormulario::textoDaOperacao(OperacaoNotaSaida operacao)
{
    switch (operacao) {
    case OperacaoVendaComercializacao: return QStringLiteral("VENDA");
    case OperacaoVendaImobilizado: return QStringLiteral("VENDA IMOBILIZADO");
    case OperacaoDevolucaoCompras: return QStringLiteral("DEVOLUCAO COMPRA");
    case OperacaoDevolucaoComodato: return QStringLiteral("DEVOLUCAO COMODATO");
    case OperacaoDevolucaoMercParaDemo: return QStringLiteral("DEV.MERC.REC.P/DEMON.");
    case OperacaoBonificacaoDoacaoOuBrinde: return QStringLiteral("BONIF.DOAÇÃO OU BRINDE");
    case OperacaoOutrasSaidas: return QStringLiteral("OUTRAS SAIDAS");
    case OperacaoNotaCupom: return QStringLiteral("NOTA DE CUPOM");
    case OperacaoRemessaConserto: return QStringLiteral("REMESSA P/CONSERTO");
    case OperacaoReclamacaoGarantia: return QStringLiteral("RECLAMAÇÃO GARANTIA");
    default: return {};
    }
}

QString NotaSaidaNoFormulario::endereco(BOPessoa& pessoa)
{
    const VOPessoa& p = pessoa.ObVO();
    BOLogradouro& rua = pessoa.ObBOLogradouro();
    const QString linha = rua.ObBOTipoLogradouro().ObVO().Ds_AbreviadoTipoLogradouro.trimmed() +
                          QStringLiteral(". ") + rua.ObVO().Nm_Logradouro + QStringLiteral(", ") +
                          FormatoBR::numero(double(p.No_Imovel), QStringLiteral("###,###,###")) + QLatin1Char(' ') +
                          p.Ds_Complemento;
    return linha.trimmed();
}

QString NotaSaidaNoFormulario::ajustado(const QString& texto, int largura, int32_t alinhamento)
{
    QString t = texto;
    return BOModulo::FixaTamanhoVariavel(t, static_cast<int16_t>(largura), QStringLiteral(" "), alinhamento);
}

void NotaSaidaNoFormulario::itensDaFolha(BOItensNotaSaida& itens, int16_t& impressos, int16_t& linha,
                                         int16_t ultimaLinha, const ImprimirItem& imprimir)
{
    const int32_t total = itens.Count();
    int32_t numero = 0;
    for (const auto& [chave, item] : itens) {
        ++numero;
        if (impressos == total)
            return;
        if (numero > impressos) {
            imprimir(*item, linha);
            linha = static_cast<int16_t>(linha + 4);
            ++impressos;
        }
        if (linha > ultimaLinha)
            return;
    }
}

void NotaSaidaNoFormulario::cuponsDaFolha(BONotaSaida& nota, int16_t& impressos, int16_t& linha, int16_t ultimaLinha,
                                          double larguraEmTwips, const ImprimirLinha& imprimir)
{
    linha = static_cast<int16_t>(linha + 4);
    db::Recordset rs = nota.ConsultarCupons();
    for (int pular = 0; pular < impressos && !rs.Eof(); ++pular)
        rs.MoveNext();
    const SuperficieDeImpressao& s = SuperficieDeImpressao::atual();
    QString texto;
    while (!rs.Eof()) {
        if (linha > ultimaLinha)
            return;
        const QString peca = (texto.isEmpty() ? QString() : QStringLiteral(", ")) +
                             FormatoBR::numero(rs.valor(QStringLiteral("No_CupomFiscal")).paraDouble(),
                                               QStringLiteral("000000"));
        if (!texto.isEmpty() && s.TextWidth(texto + peca) > larguraEmTwips) {
            imprimir(linha, texto);
            texto.clear();
            linha = static_cast<int16_t>(linha + 4);
            continue;
        }
        texto += peca;
        ++impressos;
        rs.MoveNext();
    }
    imprimir(linha, texto);
    linha = static_cast<int16_t>(linha + 4);
}

void NotaSaidaNoFormulario::recusarSeCancelada(BONotaSaida& nota)
{
    if (nota.ObVO().Ic_Cancelada)
        throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Essa nota fiscal foi cancelada, não é permitido imprimi-la"));
}

bool NotaSaidaNoFormulario::destacarIcmsST(BONotaSaida& nota)
{
    const VONotaSaida& vo = nota.ObVO();
    return vo.Vl_BaseCalculoIcmsStAnterior > Currency() && vo.Vl_IcmsStAnterior > Currency() &&
           nota.ObBOCliente().ObVO().Ic_DestacarIcmsST;
}

void NotaSaidaNoFormulario::gravarDestacado(BOSistema& sistema, BONotaSaida& nota, DestacadoIcmsST destacado,
                                            const QString& abridor)
{
    VONotaSaida& vo = nota.ObVO();
    if (vo.Ic_DestacadoIcmsST == destacado)
        return;
    sistema.AbrirConexao(abridor);
    try {
        vo.Ic_DestacadoIcmsST = destacado;
        nota.Alterar(false);
    } catch (...) {
        sistema.FecharConexao(abridor);
        throw;
    }
    sistema.FecharConexao(abridor);
}
