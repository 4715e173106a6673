#pragma once

#include "FormularioDoPontoDeVenda.h"

#include <QStringList>
#include <optional>

class CheckBox;
class ListBox;
class Timer;

namespace db {
class Recordset;
}

// "Abastecimentos": the sale screen's picker of pending dispensings. The
// cashier ticks up to ten; the list follows the database every 2 s without
// losing the ticks, and "Fechar e Vender" hands the ticked codes back. The
// caller loads it (one refresh at once), enables its timer, shows it modally
// until either button hides it, disables the timer, reads Retorno and
// unloads it.
class Abastecimentos : public FormularioDoPontoDeVenda {
    Q_OBJECT

public:
    static constexpr int MaximoMarcados = 10;

    explicit Abastecimentos(QWidget* pai = nullptr);
    ~Abastecimentos() override;

    Timer& TimerAbastecimentos() const { return *m_timer; }
    // The ticked lines' codes (positions 6 to 12, right-aligned in 7
    // characters), highest first; empty when closed without selling or
    // nothing is ticked; none at all when collecting failed.
    std::optional<QStringList> Retorno();

    void Timer_Timer();
    void ListAbastecimentos_ItemCheck(int Item);
    void Ic_AtualizarAutomaticamente_Click();
    void cmdGravarFechar_Click();
    void cmdGravarSemVender_Click();

    // A pending row's fixed-width line of 55 characters.
    static QString linha(const db::Recordset& rs);

protected:
    bool Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;

private:
    class Mescla;

    void atualizar();

    Timer* m_timer = nullptr;
    ListBox* m_lista = nullptr;
    CheckBox* m_automatico = nullptr;
    bool m_fechadoSemVender = false;
};
