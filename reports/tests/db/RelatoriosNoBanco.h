#pragma once

#include "CuponsDeTeste.h"

#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOFuncionario.h"
#include "BOSistema.h"
#include "DALCaixa.h"
#include "Documento.h"
#include "Renderizador.h"
#include "VisualizadorQueGuarda.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QProcess>
#include <QTemporaryDir>
#include <QStringList>
#include <memory>
#include <ostream>
#include <vector>

// Texts in the failure messages as texts.
inline void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

namespace teste {

template <class T>
std::shared_ptr<T> semDono(T& objeto)
{
    return std::shared_ptr<T>(&objeto, [](T*) {});
}

// A row of a table of listings: its name, the report member, the title,
// the last column caption and the body after it.
template <class Membro>
struct CasoDeListagem {
    const char* nome;
    Membro membro;
    const char* titulo;
    const char* ultimaLegenda;
    QStringList corpo;
};

// The test database with the program's system object over the fixture's
// system record and user company "POSTO TESTE", a cashier (12, "MARIA") and
// her shift 1234 opened 05/03/2009 with sequence 2.
class RelatoriosNoBanco : public CuponsNoBanco<DALCaixa> {
protected:
    void SetUp() override
    {
        CuponsNoBanco<DALCaixa>::SetUp();
        if (IsSkipped())
            return;
        empresa.Nm_Pessoa = QStringLiteral("POSTO TESTE");
        bo.setObVO(semDono(sistema));
        boEmpresa->setObVO(semDono(empresa));
        bo.setObBOEmpresaUsuaria(boEmpresa);
        boEmpresa->setObBOSistema(&bo);
        funcionario.ObVO().setCd_Funcionario(12);
        funcionario.ObVO().Nm_Pessoa = QStringLiteral("MARIA");
        caixa.setObBOSistema(&bo);
        caixa.ObVO().Cd_PessoaUsuaria = 1;
        caixa.ObVO().Cd_Caixa = 1234;
        caixa.ObVO().setCd_Funcionario(12);
        caixa.ObVO().Dt_Abertura = data(5);
        caixa.ObVO().No_Sequencial = 2;
    }

    // The sale on agreement card `cartao` (type 1) of coupon `numero` of
    // company 1 and printer 1, issued on that day of March 2009.
    void vendaNoCartao(int numero, int emissao, int cartao, bool aprovado)
    {
        inserir(QStringLiteral("VendaCartaoPorCupomFiscal"),
                {{"Cd_PessoaUsuaria", "1"}, {"No_Impressora", "1"}, {"No_CupomFiscal", QString::number(numero)},
                 {"Dt_Emissao", dia(emissao)}, {"Cd_TipoCartao", "1"}, {"Cd_Cartao", QString::number(cartao)},
                 {"Ic_Aprovado", aprovado ? "1" : "0"}});
    }

    // Every text of the document, page after page.
    static QStringList textos(const Documento& d)
    {
        QStringList r;
        for (const Pagina& p : d.paginas)
            r << p.textos();
        return r;
    }
    // The texts of the body: what follows the page header's last text.
    static QStringList corpo(const Documento& d, const QString& ultimoDoCabecalho)
    {
        QStringList r;
        for (const Pagina& p : d.paginas) {
            const QStringList t = p.textos();
            r << t.mid(t.indexOf(ultimoDoCabecalho) + 1);
        }
        return r;
    }

    // The document printed to PDF and read back by pdftotext (poppler-utils),
    // in its layout.
    static QString textoDoPdf(const Documento& d)
    {
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("relatorio.pdf"));
        Renderizador::salvarPdf(d, pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The printed document shows the company and each of these texts.
    static void conferirPdf(const Documento& d, const QStringList& esperados)
    {
        const QString texto = textoDoPdf(d);
        EXPECT_TRUE(texto.contains(QStringLiteral("POSTO TESTE")));
        for (const QString& t : esperados)
            EXPECT_TRUE(texto.contains(t)) << t.toStdString();
    }

    const Documento& ultimo() const { return *visualizador.documentos.back(); }

    // A listing of one page: its company and title, its body after the last
    // column caption, and no text printed over another or cut.
    static void conferir(const Documento& d, const char* titulo, const char* ultimaLegenda, const QStringList& esperado)
    {
        ASSERT_EQ(d.paginas.size(), 1);
        EXPECT_EQ(d.paginas[0].textos("Nm_Empresa"), QStringList{"POSTO TESTE"});
        EXPECT_EQ(d.paginas[0].textos("Nm_Relatorio"), QStringList{QString::fromUtf8(titulo)});
        EXPECT_EQ(corpo(d, QString::fromUtf8(ultimaLegenda)), esperado);
        EXPECT_EQ(sobrepostos(d), QStringList{});
        EXPECT_EQ(cortados(d), QStringList{});
    }

    // The texts of one line wider than their boxes, which print cut.
    static QStringList cortados(const Documento& d)
    {
        QStringList r;
        for (const Pagina& p : d.paginas)
            for (const ItemDePagina& i : p.itens) {
                const QFontMetrics medida(Renderizador::fonteDe(i.fonte));
                if (i.tipo == ItemDePagina::Tipo::Texto && i.area.height() < 2 * medida.lineSpacing()
                    && medida.horizontalAdvance(i.texto) > i.area.width())
                    r << i.controle + QLatin1Char('=') + i.texto;
            }
        return r;
    }

    // The pairs of texts of a page whose boxes overlap, so that one would
    // print over the other: none.
    static QStringList sobrepostos(const Documento& d)
    {
        QStringList r;
        for (const Pagina& p : d.paginas)
            for (qsizetype a = 0; a < p.itens.size(); ++a)
                for (qsizetype b = a + 1; b < p.itens.size(); ++b) {
                    const ItemDePagina& x = p.itens[a];
                    const ItemDePagina& y = p.itens[b];
                    if (x.tipo == ItemDePagina::Tipo::Texto && y.tipo == ItemDePagina::Tipo::Texto
                        && !x.texto.isEmpty() && !y.texto.isEmpty() && x.area.intersects(y.area))
                        r << x.controle + QLatin1Char('/') + y.controle;
                }
        return r;
    }

    VisualizadorQueGuarda visualizador;
    BOSistema bo;
    std::shared_ptr<BOEmpresaUsuaria> boEmpresa = std::make_shared<BOEmpresaUsuaria>();
    BOFuncionario funcionario;
    BOCaixa caixa;
};

}  // namespace teste
