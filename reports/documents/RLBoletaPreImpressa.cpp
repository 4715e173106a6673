#include "RLBoletaPreImpressa.h"

#include "BOCidade.h"
#include "BOContaAReceber.h"
#include "BOEmpresaUsuaria.h"
#include "BOLogradouro.h"
#include "BOModuloTexto.h"
#include "BOPessoa.h"
#include "BOSistema.h"
#include "BOTipoLogradouro.h"
#include "BOUF.h"
#include "FormatoBR.h"
#include "FormularioPreImpresso.h"
#include "SuperficieDeImpressao.h"
#include "VOSistema.h"
#include "Variant.h"

#include <optional>

namespace {

const char* const Classe = "RLBoleta";
const QString Moeda = QStringLiteral("###,###,##0.00");

struct Posicao {
    int esquerda = 0;
    int topo = 0;
};

QString aDireitaEm14(const QString& texto)
{
    QString t = texto;
    return BOModulo::FixaTamanhoVariavel(t, 14, QStringLiteral(" "), 1);
}

QString data(const QDateTime& d)
{
    return FormatoBR::data(d, QStringLiteral("dd/mm/yyyy"));
}

// The debit times the monthly rate, spread over thirty days.
QString moraDiaria(const VOContaAReceber& vo)
{
    const double mora = (vo.Vl_Debito * vo.Tx_Mora).paraDouble() / 100 / 30;
    return FormatoBR::numero(mora, Moeda);
}

QString enderecoDeCobranca(BOPessoa& pessoa)
{
    BOLogradouro& rua = pessoa.ObBOLogradouroCob();
    const QString linha = rua.ObBOTipoLogradouro().ObVO().Ds_AbreviadoTipoLogradouro.trimmed() + QStringLiteral(". ") +
                          rua.ObVO().Nm_Logradouro.trimmed() + QStringLiteral(", ") +
                          FormatoBR::numero(double(pessoa.ObVO().No_ImovelCob), QStringLiteral("###,###,###")) +
                          QLatin1Char(' ') + pessoa.ObVO().Ds_ComplementoCob.trimmed();
    BOCidade& cidade = rua.ObBOCidade();
    return linha.trimmed() + QStringLiteral(" - ") + cidade.ObVO().Nm_Cidade.trimmed() + QLatin1Char('/') +
           cidade.ObBOUF().ObVO().Ds_SiglaUF;
}

}  // namespace

// Where each field of a layout goes; the company's city and the interest's
// label belong to one layout each.
struct RLBoletaPreImpressa::Campos {
    std::optional<Posicao> cidadeDaEmpresa;
    Posicao vencimento;
    Posicao emissao;
    Posicao numero;
    Posicao especie;
    Posicao valor;
    Posicao mora;
    bool moraComRotulo = false;
    Posicao mensagem;
    Posicao despesa;
    Posicao pagador;
    Posicao endereco;
    Posicao documento;
};

RLBoletaPreImpressa::RLBoletaPreImpressa() : RelatorioBase(QString::fromLatin1(Classe))
{
}

bool RLBoletaPreImpressa::Imprimir(BOContaAReceber& ObBOContaAReceber)
{
    FormularioPreImpresso f(Classe, 0, 0);
    bool impresso = false;
    f.passo("Imprimir", [&] { f.escolherImpressora(ObBOSistema().ObVO().Nm_ImpressoraBoleta); });
    f.passo("Imprimir", [&] {
        const VOEmpresaUsuaria& empresa = ObBOSistema().ObBOEmpresaUsuaria().ObVO();
        if (empresa.No_TipoImpressaoBoleta != TipoImpressaoBoletaPreImpressa)
            return;
        impresso = empresa.Cd_BancoEmissaoBoleta == 389 ? Imprimir389PreImpressa(ObBOContaAReceber)
                                                        : Imprimir237PreImpressa(ObBOContaAReceber);
    });
    f.passo("Imprimir", [&] { f.voltarParaImpressoraAnterior(); });
    return impresso;
}

bool RLBoletaPreImpressa::Imprimir237PreImpressa(BOContaAReceber& conta) const
{
    static const Campos campos{.cidadeDaEmpresa = Posicao{0, 0},
                               .vencimento = {125, 0},
                               .emissao = {0, 13},
                               .numero = {25, 13},
                               .especie = {67, 13},
                               .valor = {125, 20},
                               .mora = {75, 26},
                               .mensagem = {0, 32},
                               .despesa = {125, 45},
                               .pagador = {0, 57},
                               .endereco = {0, 60},
                               .documento = {0, 63}};
    return imprimirLayout("Imprimir237PreImpressa", campos, conta);
}

bool RLBoletaPreImpressa::Imprimir389PreImpressa(BOContaAReceber& conta) const
{
    static const Campos campos{.cidadeDaEmpresa = std::nullopt,
                               .vencimento = {135, 0},
                               .emissao = {0, 13},
                               .numero = {35, 13},
                               .especie = {70, 13},
                               .valor = {135, 19},
                               .mora = {0, 25},
                               .moraComRotulo = true,
                               .mensagem = {0, 30},
                               .despesa = {135, 43},
                               .pagador = {0, 56},
                               .endereco = {0, 59},
                               .documento = {0, 62}};
    return imprimirLayout("Imprimir389PreImpressa", campos, conta);
}

bool RLBoletaPreImpressa::imprimirLayout(const char* membro, const Campos& c, BOContaAReceber& conta) const
{
    const VOSistema& cfg = ObBOSistema().ObVO();
    const FormularioPreImpresso f(Classe, cfg.Qt_MargemTopoBoleta, cfg.Qt_MargemEsquerdaBoleta);
    const auto imprimir = [&](const Posicao& p, const QString& texto) {
        f.ImprimirNaPosicao(p.esquerda, p.topo, Variant(texto));
    };
    f.passo(membro, [&] { f.definirFonte(cfg.Nm_FonteImpressoraBoleta, cfg.Qt_TamanhoFonteImpressoraBoleta); });
    f.passo(membro, [&] {
        BOEmpresaUsuaria& boEmpresa = ObBOSistema().ObBOEmpresaUsuaria();
        const VOEmpresaUsuaria& empresa = boEmpresa.ObVO();
        const VOContaAReceber& vo = conta.ObVO();
        if (c.cidadeDaEmpresa)
            imprimir(*c.cidadeDaEmpresa, boEmpresa.ObBOLogradouro().ObBOCidade().ObVO().Nm_Cidade);
        imprimir(c.vencimento, data(vo.Dt_Vencimento));
        imprimir(c.emissao, data(vo.Dt_Emissao));
        imprimir(c.numero, FormatoBR::numero(double(vo.Cd_ContaAReceber), QStringLiteral("###,000,000")));
        imprimir(c.especie, QStringLiteral("DM"));
        imprimir(c.valor, aDireitaEm14(FormatoBR::numero(vo.Vl_Debito, Moeda)));
        imprimir(c.mora, c.moraComRotulo ? QStringLiteral("MORA DIARIA:") + moraDiaria(vo) : aDireitaEm14(moraDiaria(vo)));
        imprimir(c.mensagem, empresa.Nm_MensagemBoleta);
        if (vo.Vl_Debito < empresa.Vl_ContaAReceberAbaixoDesteDeveraCobrarDespesaBoleta &&
            empresa.Vl_DespesaBoleta > Currency())
            imprimir(c.despesa, aDireitaEm14(FormatoBR::numero(empresa.Vl_DespesaBoleta, Moeda)));
        BOPessoa& pessoa = conta.ObBOPessoa();
        imprimir(c.pagador, pessoa.ObVO().Nm_Pessoa);
        imprimir(c.endereco, enderecoDeCobranca(pessoa));
        imprimir(c.documento, pessoa.ObVO().Cd_CgcCpf);
    });
    f.passo(membro, [] {
        SuperficieDeImpressao& s = SuperficieDeImpressao::atual();
        s.NewPage();
        s.EndDoc();
    });
    return true;
}
