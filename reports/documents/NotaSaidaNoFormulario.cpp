#include "NotaSaidaNoFormulario.h"

#include "BOBairro.h"
#include "BOCidade.h"
#include "BOCliente.h"
#include "BOItensNotaSaida.h"
#include "BOLogradouro.h"
#include "BOModuloTexto.h"
#include "BONotaSaida.h"
#include "BOPessoa.h"
#include "BOSistema.h"
#include "BOTipoLogradouro.h"
#include "BOUF.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "Recordset.h"
#include "SuperficieDeImpressao.h"
#include "VOSistema.h"

#include <optional>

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

QList<NotaSaidaNoFormulario::CampoDoCabecalho> NotaSaidaNoFormulario::cabecalho(BONotaSaida& nota)
{
    const VONotaSaida& vo = nota.ObVO();
    BOPessoa& pessoa = nota.ObBOPessoa();
    const VOPessoa& p = pessoa.ObVO();
    BOCidade& cidade = pessoa.ObBOLogradouro().ObBOCidade();
    const QString numero = FormatoBR::numero(double(vo.No_Nota), QStringLiteral("000,000"));
    const QString emissao = FormatoBR::data(vo.Dt_Emissao, QStringLiteral("dd/mm/yy"));
    QList<CampoDoCabecalho> r{{QStringLiteral("X"), QStringLiteral("X")},
                              {QStringLiteral("No_Nota1"), numero},
                              {QStringLiteral("No_Nota2"), numero}};
    const QString operacao = textoDaOperacao(vo.Cd_Operacao);
    if (!operacao.isEmpty())
        r.append({QStringLiteral("Cd_Operacao"), operacao});
    r.append({{QStringLiteral("Cd_Cfop"), vo.Cd_Cfop},
              {QStringLiteral("Nm_Pessoa"), p.Nm_Pessoa},
              {QStringLiteral("Cd_Pessoa"), Variant(p.Cd_Pessoa)},
              {QStringLiteral("Cd_CgcCpf"), p.Cd_CgcCpf},
              {QStringLiteral("Dt_Emissao"), emissao},
              {QStringLiteral("Nm_Logradouro"), endereco(pessoa)},
              {QStringLiteral("Nm_Bairro"), pessoa.ObBOBairro().ObVO().Nm_Bairro},
              {QStringLiteral("Cd_Ep"), p.Cd_Ep},
              {QStringLiteral("Dt_Emissao2"), emissao},
              {QStringLiteral("Nm_Cidade"), cidade.ObVO().Nm_Cidade},
              {QStringLiteral("Cd_Telefone"), p.Cd_Telefone.left(18)},
              {QStringLiteral("Ds_SiglaUF"), cidade.ObBOUF().ObVO().Ds_SiglaUF}});
    if (p.No_TipoPessoa == Tp_PessoaJuridica)
        r.append({QStringLiteral("Cd_IEstRg"), p.Cd_IEstRg});
    r.append({QStringLiteral("Hr_Emissao"), vo.Hr_Emissao});
    return r;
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

namespace {

// The flag as the invoice row holds it, none when Null: the record reads
// a Null as its default, which would pass for a stored flag.
std::optional<int32_t> destacadoGravado(BOSistema& sistema, const VONotaSaida& vo)
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Ic_DestacadoIcmsST FROM NotaSaida WHERE Cd_PessoaUsuaria = %1 AND Cd_TipoNF = %2"
                           " AND No_Nota = %3")
                .arg(vo.Cd_PessoaUsuaria)
                .arg(vo.Cd_TipoNF())
                .arg(vo.No_Nota),
            &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    const Variant v = rs.Eof() ? Variant() : rs.valor(QStringLiteral("Ic_DestacadoIcmsST"));
    if (v.ehNull())
        return std::nullopt;
    return v.paraLong();
}

}  // namespace

void NotaSaidaNoFormulario::gravarDestacado(BOSistema& sistema, BONotaSaida& nota, DestacadoIcmsST destacado,
                                            const QString& abridor)
{
    VONotaSaida& vo = nota.ObVO();
    sistema.AbrirConexao(abridor);
    try {
        if (destacadoGravado(sistema, vo) != static_cast<int32_t>(destacado)) {
            vo.Ic_DestacadoIcmsST = destacado;
            nota.Alterar(false);
        }
    } catch (...) {
        sistema.FecharConexao(abridor);
        throw;
    }
    sistema.FecharConexao(abridor);
}
