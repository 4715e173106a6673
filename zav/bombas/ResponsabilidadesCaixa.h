#pragma once

#include "FormularioDoPontoDeVenda.h"

#include <QString>
#include <functional>
#include <memory>

class BOBomba;
class BOBombas;
class BOPonVens;
class ListBox;

// "Responsabilidades": the open cash shift takes over nozzles (those whose
// responsibility passes at shift change) and sale points. For each nozzle
// newly taken, in one transaction, the previous shift's responsibility is
// closed at the current totaliser, the nozzle's row names the open shift
// and the new responsibility opens at the same totaliser; then the sale
// points are written and the totaliser report of the shift opening printed.
class ResponsabilidadesCaixa : public FormularioDoPontoDeVenda {
    Q_OBJECT

public:
    static constexpr int TentativasDaPassagem = 11;
    static constexpr int EsperaEntreTentativas = 500;

    // The main window's totaliser report of the shift opening, under that title.
    using RelatorioEncerrante = std::function<void(const QString& Ds_TituloRelatorio)>;

    explicit ResponsabilidadesCaixa(RelatorioEncerrante relatorio, QWidget* pai = nullptr);
    ~ResponsabilidadesCaixa() override;

    void ListBicos_ItemCheck(int Item);
    void ListPontosDeVenda_ItemCheck(int Item);
    void cmdGravarFechar_Click();
    void cmdFecharSemGravar_Click();
    void RelatorioEncerranteAberturaTurno(const QString& Ds_TituloRelatorio);

protected:
    bool Form_Load() override;
    void Form_Unload(bool& Cancel) override;

private:
    // The item's record key: its first three characters' number.
    static QString chave(const QString& item);
    int32_t turnoAberto() const;
    void manterMarcado(ListBox& lista, int Item, int32_t Cd_Caixa);
    // The nozzle handed to the open shift in its own transaction; false
    // when its row would not show the open shift (nothing of it committed).
    bool assumirBico(BOBomba& bomba);
    void habilitarBotoes(bool habilitados);
    bool gravar(QStringList& assumidos);

    RelatorioEncerrante m_relatorio;
    std::unique_ptr<BOBombas> m_bombas;
    std::unique_ptr<BOPonVens> m_pontos;
    ListBox* m_listaBicos = nullptr;
    ListBox* m_listaPontos = nullptr;
};
