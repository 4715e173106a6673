/*
 * Runs the fiscal memory readings and memory downloads of ComandosFiscais against a simulated
 * printer and checks three things for each: the message box, the file on disk and, in two tests,
 * the driver functions called or the log written. The fixture keeps two command objects over the
 * same system, activity, coupon and recorder: the inherited one on the thermal driver and a second
 * one on an MP-2x driver. A table test picks one of them for each case. Boxes are scripted before
 * the call that shows them, and the output folder is emptied between cases, so a file found there
 * belongs to the case at hand.
 */
#include "ComandosFiscaisNoBanco.h"

#include "ImpressoraFiscal.h"

#include <QDir>
#include <QFile>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

// One day serves the whole file: the screen's clock stands at 21:00 of it, the readings by date
// ask for it and the log is looked up under it.
const QDate dia(2026, 12, 17);
const QString naoSuportada = QStringLiteral("Função não suportada pelo modelo de ECF utilizado");
// Follows naoSuportada when a saved reading is refused on the MP-2x: the message then points to
// printing without a file. Print-only readings and downloads refused there show naoSuportada
// alone.
const QString paraImprimir = QStringLiteral(". É possível imprimir sem opção para gerar arquivo");

// The readings and memory files through the sale screen's members, on the
// thermal driver the fixture binds or on an MP-2x FI driver over the same
// printer; each file lands in a folder of its own.
class LeiturasDaMemoriaFiscal : public ComandosFiscaisNoBanco {
protected:
    // The base runs first because the second command object is built from its members. The day of
    // sales comes before the tests, so the readings have something to report.
    void preparar() override
    {
        ComandosFiscaisNoBanco::preparar();
        telaEm(Data::civil(dia, QTime(21, 0)));
        diaDeVendas();
        destino = pasta.caminho(QStringLiteral("arquivos"));
        QDir().mkpath(destino);
        mp2x = ImpressoraFiscal::criar(ModeloECFBematechMP20FI2);
        mp2x->setObBOSistema(&sistema);
        comandosMp2x = std::make_unique<ComandosFiscais>(sistema, atividade, *mp2x, cupom, gravador);
        comandosMp2x->setNo_CheckOut(1);
    }
    QString arquivo(const char* nome) const { return destino + QLatin1Char('/') + QLatin1String(nome); }
    // Gives bare names, without the folder, so a caller that removes or opens a file has to put
    // destino in front again.
    QStringList arquivos() const { return QDir(destino).entryList(QDir::Files); }
    // The box expected after a saved file: the text, a line break and the full path, as in "...
    // gravado com sucesso em" followed by the path on the next line.
    static Caixa concluido(const QString& texto, const QString& titulo, const QString& caminho)
    {
        return {texto + QStringLiteral("\r\n") + caminho, titulo, vbOKOnly, vbInformation};
    }
    static Caixa erro(const QString& descricao)
    {
        return {descricao, QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical};
    }

    QString destino;
    std::unique_ptr<ImpressoraFiscal> mp2x;
    // Declared after mp2x, so it is destroyed before the driver it was built on; swapping the two
    // members would turn that order round.
    std::unique_ptr<ComandosFiscais> comandosMp2x;
};

// Per printer model, what each member writes and says: the saved mirrors
// and files with their messages naming the path given, the print-only
// reading without one, and the refusals of the model shown from the
// driver's own error.
TEST_F(LeiturasDaMemoriaFiscal, ArquivosEMensagensPorModelo)
{
    const QDateTime d = Data::civil(dia);
    const struct Caso {
        const char* nome;
        // The type letter is taken in either case: "C" saves the reading here and "c" prints it in
        // the print-only case below.
        bool termica;
        std::function<void(ComandosFiscais&, const QString&)> chamar;
        const char* arquivo;  // written under that name; none when empty
        std::function<Caixa(const QString&)> caixa;  // none: no box at all
    } casos[] = {
        {"LMFC gravada", true,
         [&](ComandosFiscais& c, const QString& p) { c.ImprimirEGravarLeituraMemoriaFiscalPorData(p, d, d, QStringLiteral("C")); },
         "lmfc.txt",
         [](const QString& p) {
             return concluido(QStringLiteral("'Espelho LMFC' gravado com sucesso em "), QStringLiteral("Espelho salvo"), p);
         }},
        {"LMFS gravada por contador", true,
         [](ComandosFiscais& c, const QString& p) { c.ImprimirEGravarLeituraMemoriaFiscalPorContador(p, 1, 1, QStringLiteral("s")); },
         "lmfs.txt",
         [](const QString& p) {
             return concluido(QStringLiteral("'Espelho LMFS' gravado com sucesso em "), QStringLiteral("Espelho salvo"), p);
         }},
        {"LMFC so impressa", true,
         [&](ComandosFiscais& c, const QString&) { c.ImprimirEGravarLeituraMemoriaFiscalPorData({}, d, d, QStringLiteral("c")); }, "",
         nullptr},
        {"Espelho MFD por contador", true,
         [&](ComandosFiscais& c, const QString& p) {
             // Two paths go in, but the box names the second, p, and that is the one looked for on
             // disk.
             c.FazerDownloadEFormatarMFDPorContador(1, 3, QStringLiteral("C:\\Temp.mfd"), p, true);
         },
         "espelho.txt",
         [](const QString& p) {
             return concluido(QStringLiteral("'Espelho MFD' gravado com sucesso em "), QStringLiteral("Concluído"), p);
         }},
        {"MFD por data", true,
         [&](ComandosFiscais& c, const QString& p) { c.DownloadMFDPorData(p, d, d); }, "fita.mfd",
         [](const QString& p) {
             return concluido(QStringLiteral("'Arq. MFD' gravado com sucesso em "), QStringLiteral("Download concluído"), p);
         }},
        {"MFD por contador", true,
         [&](ComandosFiscais& c, const QString& p) { c.DownloadMFDPorContador(p, 1, 3); }, "contador.mfd",
         [](const QString& p) {
             return concluido(QStringLiteral("'Arq. MFD' gravado com sucesso em "), QStringLiteral("Download concluído"), p);
         }},
        {"Arq. MFD por contador na termica", true,
         [](ComandosFiscais& c, const QString& p) { c.DownloadArquivoMFD1704PorContador(p, 1, 3); }, "",
         [](const QString&) { return erro(naoSuportada); }},
        {"Arq. MFD com datas trocadas", true,
         [&](ComandosFiscais& c, const QString& p) { c.DownloadArquivoMFD1704PorData(p, d.addDays(1), d); }, "",
         [](const QString&) { return erro(QStringLiteral("Data inicial deverá ser menor que data final.")); }},
        {"tipo desconhecido na termica", true,
         [&](ComandosFiscais& c, const QString&) { c.ImprimirEGravarLeituraMemoriaFiscalPorData({}, d, d, QStringLiteral("x")); }, "",
         [](const QString&) {
             return erro(QStringLiteral("Parametro inválido, informe 'c' ou 's' para o parametro Ds_Tipo"));
         }},
        {"LMFC gravada na MP-2x", false,
         [&](ComandosFiscais& c, const QString& p) { c.ImprimirEGravarLeituraMemoriaFiscalPorData(p, d, d, QStringLiteral("c")); }, "",
         [](const QString&) { return erro(naoSuportada + paraImprimir); }},
        {"LMFS impressa na MP-2x", false,
         [&](ComandosFiscais& c, const QString&) { c.ImprimirEGravarLeituraMemoriaFiscalPorData({}, d, d, QStringLiteral("s")); }, "",
         [](const QString&) { return erro(naoSuportada); }},
        {"MF na MP-2x", false,
         [](ComandosFiscais& c, const QString& p) { c.FazerDownloadMF(p, true, true); }, "",
         [](const QString&) { return erro(naoSuportada); }},
        {"MFD na MP-2x", false,
         [&](ComandosFiscais& c, const QString& p) { c.DownloadMFDPorData(p, d, d); }, "",
         [](const QString&) { return erro(naoSuportada); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Without this a file left by an earlier case could satisfy, or spoil, the existence check
        // of the next one.
        for (const QString& nome : arquivos())
            QFile::remove(destino + QLatin1Char('/') + nome);
        // A case that expects no file still gets a usable path, "recusado.txt", so the last check
        // shows that the refusal wrote nothing there.
        const QString caminho = arquivo(*c.arquivo ? c.arquivo : "recusado.txt");
        // The list of boxes shown grows through the loop, so each case compares with its own
        // starting count: one more where a box is expected, the same count where caixa is null.
        const size_t antes = caixa.mostradas().size();
        if (c.caixa)
            caixa.esperar(c.caixa(caminho), vbOK);
        c.chamar(c.termica ? *comandos : *comandosMp2x, caminho);
        EXPECT_EQ(caixa.pendentes(), 0u);
        EXPECT_EQ(caixa.mostradas().size(), antes + (c.caixa ? 1 : 0));
        EXPECT_EQ(QFile::exists(caminho), *c.arquivo != 0);
    }
}

// A reading without a path is only printed, on the print-only member: by
// counter it is the detail memory's reading with the type asked for.
TEST_F(LeiturasDaMemoriaFiscal, SemCaminhoSoImprime)
{
    // The fixture's day of sales has already called the printer; clearing the record leaves just
    // the calls made by this reading.
    ecf.limparChamadas();
    comandos->ImprimirEGravarLeituraMemoriaFiscalPorContador({}, 1, 2, QStringLiteral("s"));
        const QStringList funcoes = ecf.funcoesChamadas();
    EXPECT_TRUE(funcoes.contains(QStringLiteral("LeituraMemoriaFiscalReducaoMFD"))) << funcoes.join(',').toStdString();
    // The serial variant is the one that would bring the data back to the program, so its absence
    // goes with the empty folder checked below.
    EXPECT_FALSE(funcoes.contains(QStringLiteral("LeituraMemoriaFiscalSerialReducaoMFD")));
    EXPECT_TRUE(caixa.mostradas().empty());
    EXPECT_TRUE(arquivos().isEmpty());
}

// A refusal is logged under the member's name (the driver's for the saved
// readings) with the sale's coupon and printer, and the member returns.
TEST_F(LeiturasDaMemoriaFiscal, RecusaRegistradaComCupomEImpressora)
{
    // Both numbers are set by hand so that the log entry can be recognised: they come back as
    // "Cupom:123 ECF:2".
    cupom.ObVO().No_CupomFiscal = 123;
    cupom.ObVO().No_Impressora = 2;
    caixa.esperar(erro(naoSuportada + paraImprimir), vbOK);
    comandosMp2x->ImprimirEGravarLeituraMemoriaFiscalPorContador(arquivo("lmfc.txt"), 1, 2, QStringLiteral("c"));
    // The log spells the member "ImprimirEGrava...", without the final "r" of the method called
    // above, so the search text has to follow the log and not the method's name.
    EXPECT_TRUE(logDaVenda(dia).contains(
        QStringLiteral(", CupomFiscal.ImprimirEGravaLeituraMemoriaFiscalPorContador(Cupom:123 ECF:2)")))
        << logDaVenda(dia).toStdString();
}

}  // namespace
