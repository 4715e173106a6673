#pragma once

#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "ChaveEADDeTeste.h"
#include "EstacaoDemo.h"
#include "PastaDeProgramaTemporaria.h"
#include "Variant.h"

#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace db {
class Esquema;
}

namespace teste {

// The station the sale road runs on: a program folder (VEXO_HOME) with its
// private runtime folder, drive root and software printer's folder, and the
// demonstration station made on a new database of the engine under test,
// which carries the forecourt of the CBC04 box simulator and what the sale
// screen sells with; grown with the software printer's identification and
// the station's signing key, which close its fiscal day into the shared
// folder's reduction Z movement folder.
class EstacaoDaEstrada {
public:
    static constexpr int PortaDaCaixa = EstacaoDemo::PortaDaAutomacao;

    EstacaoDaEstrada();
    ~EstacaoDaEstrada();
    EstacaoDaEstrada(const EstacaoDaEstrada&) = delete;
    EstacaoDaEstrada& operator=(const EstacaoDaEstrada&) = delete;

    // Whether the engine under test is reachable.
    bool disponivel() const { return m_banco.disponivel(); }
    const BancoDeTeste& banco() const { return m_banco; }
    // Makes the station, with the office's demonstration rows when asked;
    // a failure is raised.
    void preparar(EstacaoDemo::Movimento movimento = EstacaoDemo::Movimento::Nenhum);
    // On PostgreSQL, the station as the README's server command makes it
    // (run.sh --postgresql on this build's programs, in `ambiente`, given
    // the station's signing key), the office's rows with it; then grown as
    // `preparar` grows it. The command's refusal is raised with its words.
    void prepararPeloComandoDoServidor(const QProcessEnvironment& ambiente);
    // Over the database the station holds already (an older station's,
    // copied into it): the program folder's settings alone, for the
    // programs to bring its schema up at their start.
    void configurar();
    // Then, its schema brought up: the demonstration's rows where the older
    // station lacks them, and the station grown as `preparar` grows it.
    void semear();

    QString caminho(const QString& nome = {}) const { return nome.isEmpty() ? m_pasta.caminho() : m_pasta.caminho(nome); }
    QString pastaExecucao() const { return caminho(QStringLiteral("run")); }
    QString raizDrive() const { return caminho(QStringLiteral("drive_c")); }
    QString pastaImpressora() const { return caminho(QStringLiteral("ecf")); }
    // The print-to-file queue's, where a test build's Varnelo prints each job as a PDF of its own.
    QString pastaDaFila() const { return caminho(QStringLiteral("fila")); }
    QString pastaDoMovimento() const { return caminho(QStringLiteral("compartilhado/Fiscal/ECF/Dados ReducaoZ")); }
    // Whether the file carries the station's signature.
    bool assinado(const QByteArray& arquivo) const { return m_chave.confere(arquivo); }
    // The environment the programs start in: offscreen, the station's
    // folders (the print queue's among them), and the box's device as COM2 when given.
    QProcessEnvironment ambiente(const QString& dispositivoDaCaixa = {}) const;

    // The condition on CupomFiscal of the coupons the road's printer made:
    // those from the day before the station was made on (an older
    // station's earlier coupons were another printer's; the office's
    // demonstration coupons of that day no printer's), on the table
    // named by that alias when given (a coupon's items and receipts too).
    QString cuponsDaEstrada(const QString& tabela = {}) const;

    // The demonstration's fuel book started on `dia`, the last closed day.
    void iniciarLivroEm(const QDate& dia);

    void executar(const QString& sql);
    // The first field of the query's first row; Empty when none.
    Variant ler(const QString& sql);
    // The first field of every row, as text.
    QStringList coluna(const QString& sql);
    // Every row, field by field.
    QList<QList<Variant>> linhas(const QString& sql);

private:
    EstacaoDemo::Banco apontarBanco();
    void crescer();

    PastaDeProgramaTemporaria m_pasta;
    ChaveEADDeTeste m_chave;
    BancoDeTeste m_banco;
    BOSistema m_sistema;
    const db::Esquema* m_esquemaAnterior;
    const QDateTime m_feitaEm;
};

}  // namespace teste
