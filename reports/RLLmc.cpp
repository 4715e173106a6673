/*
 * Prints the fuel movement book and two lists of a pump's fuellings. The book drives a
 * QuadroDoRelatorio step by step, because the company's data has to be written into the layout
 * before it is shown; endereco and cidade compose the address lines for it. The fuelling lists go
 * through the shared QuadroDoRelatorio::daBomba and differ in layout, command and title.
 */
#include "RLLmc.h"

#include "BOBomba.h"
#include "BOCidade.h"
#include "BOEmpresaUsuaria.h"
#include "BOLogradouro.h"
#include "BOSistema.h"
#include "BOTipoLogradouro.h"
#include "BOUF.h"
#include "FormatoBR.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

namespace {

// The section of RelLmc1 that holds the controls filled below; it has to match the name used in
// the layout.
const QString Detalhe = QStringLiteral("Lmc_Detail");

// "Av.Brasil, 1.234 Sala 2": the street's type and name, the number and the
// complement.
QString endereco(BOEmpresaUsuaria& empresa)
{
    BOLogradouro& rua = empresa.ObBOLogradouro();
    const QString tipo = rua.ObBOTipoLogradouro().ObVO().Ds_AbreviadoTipoLogradouro.trimmed();
    // The separators are fixed text, so an empty complement leaves a space after the number. The
    // number is grouped in thousands: 1234 is written 1.234.
    return tipo + QLatin1Char('.') + rua.ObVO().Nm_Logradouro.trimmed() + QStringLiteral(", ")
           + FormatoBR::numero(double(empresa.ObVO().No_Imovel), QStringLiteral("###,###,###")) + QLatin1Char(' ')
           + empresa.ObVO().Ds_Complemento.trimmed();
}

QString cidade(BOEmpresaUsuaria& empresa)
{
    // The city is reached through the street and the state through the city, giving for example
    // "Santos/SP".
    BOCidade& c = empresa.ObBOLogradouro().ObBOCidade();
    return c.ObVO().Nm_Cidade.trimmed() + QLatin1Char('/') + c.ObBOUF().ObVO().Ds_SiglaUF;
}

}  // namespace

RLLmc::RLLmc() : RelatorioBase(QStringLiteral("RLLmc")) {}

void RLLmc::ImprimirLmcTodosCombustiveis(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                         bool Ic_ImprimirNumeroDePagina)
{
    membro("ImprimirLmcTodosCombustiveis", [&] {
        BOSistema& sistema = ObBOSistema();
        BOEmpresaUsuaria& empresa = sistema.ObBOEmpresaUsuaria();
        QuadroDoRelatorio q(sistema);
        q.conectar();
        // Here the dates come first and the company last, unlike the reports that start their list
        // with the company.
        q.executar(QStringLiteral("Lmc1"), {Dt_Inicial, Dt_Final, empresa.ObVO().Cd_PessoaUsuaria()});
        // pagina is a reference into the layout q has just created, so the changes below reach the
        // report that q shows and must come before mostrar.
        Secao& pagina = q.criarLayout(RelLmc1).secao(Detalhe);
        pagina.controle(QStringLiteral("RAZAOSOCIAL")).legenda = empresa.ObVO().Nm_Pessoa;
        pagina.controle(QStringLiteral("CNPJ")).legenda = empresa.ObVO().Cd_CgcCpf;
        pagina.controle(QStringLiteral("ENDERECO")).legenda = endereco(empresa);
        pagina.controle(QStringLiteral("CIDADE")).legenda = cidade(empresa);
        // The page number control stays in the layout and is just hidden when the caller does not
        // want it.
        pagina.controle(QStringLiteral("No_Pagina")).visivel = Ic_ImprimirNumeroDePagina;
        q.mostrar();
    });
}

void RLLmc::RelatorioAbastecimentoBaixadosPeriodo(BOBomba& ObBOBomba, const QDateTime& Dt_Inicial,
                                                  const QDateTime& Dt_Final)
{
    membro("RelatorioAbastecimentoBaixadosPeriodo", [&] {
        QuadroDoRelatorio::daBomba(ObBOSistema(), RelAbastecimento2, QStringLiteral("Abastecimento2"),
                                   "ABASTECIMENTOS BAIXADOS BOMBA:", ObBOBomba, Dt_Inicial, Dt_Final);
    });
}

void RLLmc::RelatorioAbastecimentoPendentesPeriodo(BOBomba& ObBOBomba, const QDateTime& Dt_Inicial,
                                                   const QDateTime& Dt_Final)
{
    membro("RelatorioAbastecimentoPendentesPeriodo", [&] {
        QuadroDoRelatorio::daBomba(ObBOSistema(), RelAbastecimento3, QStringLiteral("Abastecimento3"),
                                   "ABASTECIMENTOS PENDENTES BOMBA:", ObBOBomba, Dt_Inicial, Dt_Final);
    });
}
