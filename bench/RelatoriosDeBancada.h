#pragma once

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "ConexaoAberta.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Documento.h"
#include "Recordset.h"
#include "Renderizador.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VisualizadorDeRelatorio.h"

#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <utility>

// What the report benches share: the viewer that keeps each report and
// saves it as a PDF file, the database with the program's system object
// over company 1, a control's texts, and a PDF file drawn by hand.

class PdfNaPasta : public VisualizadorDeRelatorio {
public:
    void mostrar(std::shared_ptr<const Documento> documento) override
    {
        ultimo = documento;
        Renderizador::salvarPdf(*documento, pasta.filePath(QStringLiteral("relatorio.pdf")));
    }
    QTemporaryDir pasta;
    std::shared_ptr<const Documento> ultimo;
};

// The tests' database with its tables, its connection open, and the
// reports shown to the viewer.
struct BancoDeRelatorios {
    teste::BancoDeTeste banco;
    BOSistema sistema;
    std::shared_ptr<BOEmpresaUsuaria> empresa = std::make_shared<BOEmpresaUsuaria>();
    PdfNaPasta visualizador;

    BancoDeRelatorios() : BancoDeRelatorios(nullptr) {}
    // On the database `copiar` fills before the first connection, its
    // tables there; without it they are created.
    explicit BancoDeRelatorios(const std::function<void(const teste::BancoDeTeste&)>& copiar)
    {
        VOSistema& vo = sistema.ObVO();
        banco.apontar(vo);
        empresa->ObVO().setCd_PessoaUsuaria(1);
        empresa->ObVO().Nm_Pessoa = QStringLiteral("POSTO DA BANCADA");
        sistema.setObBOEmpresaUsuaria(empresa);
        empresa->setObBOSistema(&sistema);
        Catalogo::padrao().tornarAtual();
        if (copiar)
            copiar(banco);
        else
            CriadorBanco(Catalogo::padrao()).criar(colchete()->conexao());
        VisualizadorDeRelatorio::instalar(&visualizador);
    }

    // The bracket a set-up or a plain path holds while it runs, as a
    // program's member holds one; none is held across members, so every run
    // meets the connection's age rules as the programs do.
    struct Colchete {
        explicit Colchete(VOSistema& vo) : vo(vo), aberta(vo, QStringLiteral("Bench")) {}
        db::Connection& conexao() { return vo.ConnectionDb(); }
        VOSistema& vo;
        ConexaoAberta aberta;
    };
    std::unique_ptr<Colchete> colchete() { return std::make_unique<Colchete>(sistema.ObVO()); }
    template <class F>
    void sobColchete(F&& passo)
    {
        const auto aberta = colchete();
        passo();
    }
};

inline QStringList doControle(const Documento& d, const QString& controle)
{
    QStringList r;
    for (const Pagina& p : d.paginas)
        r << p.textos(controle);
    return r;
}

// An A4 PDF file in the layouts' units, written in Arial as they are.
struct PdfAMao {
    explicit PdfAMao(const QString& arquivo) : pdf(arquivo)
    {
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        painter.begin(&pdf);
        painter.setWindow(0, 0, Documento::LarguraA4, Documento::AlturaA4);
        QFont fonte(QStringLiteral("Arial"));
        fonte.setPixelSize(160);
        painter.setFont(fonte);
    }
    QPdfWriter pdf;
    QPainter painter;
};

// The plain path of the report benches: `sql` read over the report
// connection and drawn by hand on the PDF file `arquivo`, `linha` called on
// each row with its number from 0, `fim` after the last, the file then ended.
template <class Linha, class Fim>
void pdfAMao(const VOSistema& vo, const QString& sql, const QString& arquivo, Linha&& linha, Fim&& fim)
{
    db::Connection conexao;
    conexao.setConnectionString(vo.StringConexaoDataReport());
    conexao.Open();
    db::Recordset rs;
    rs.Open(sql, &conexao, db::adOpenStatic, db::adLockReadOnly);
    PdfAMao pdf(arquivo);
    for (int n = 0; !rs.Eof(); rs.MoveNext(), ++n)
        linha(rs, pdf, n);
    fim(pdf);
    pdf.painter.end();
}

template <class Linha>
void pdfAMao(const VOSistema& vo, const QString& sql, const QString& arquivo, Linha&& linha)
{
    pdfAMao(vo, sql, arquivo, std::forward<Linha>(linha), [](PdfAMao&) {});
}
